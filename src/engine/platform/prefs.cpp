/*
 * Answers reads from a map that is loaded once, and notes which keys change during a frame. At the
 * commit phase `EndFrame` hands both to the file, which stores them in one transaction. Flushing
 * comes after that, since it only reaches what has been committed. A failed write leaves the
 * changes pending, to go out with later ones at the next try.
 */
#include "engine/platform/prefs.h"

#include <cmath>
#include <exception>
#include <optional>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/prefs_file.h"

namespace {

class PrefsStore : public Referable {
public:
    PrefsStore() : file(Engine::Current().Options().dataFolder / "prefs.db"), values(file.Read()) {
        Engine::Current().On(Phase::Commit).Subscribe(this, &PrefsStore::EndFrame);
        Engine::Current().OnFocusChanged.Subscribe(this, &PrefsStore::OnFocusChanged);
        Engine::Current().OnQuit.Subscribe(this, &PrefsStore::Quit);
    }

    const Prefs::Values& Values() const { return values; }

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : defaultValue;
    }

    void Set(std::string_view key, Prefs::Stored value) {
        const auto entry = values.find(key);
        // The type counts too: int 1 over float 1 is a change. An equal value leaves nothing to
        // write.
        if (entry != values.end() && entry->second == value) return;
        // Only the key is noted; the write looks its value up in `values`, so a key set five times
        // in a frame is written once, as it was last.
        changes.keys.emplace(key);
        values.insert_or_assign(std::string{key}, std::move(value));
    }

    void Delete(std::string_view key) {
        changes.keys.emplace(key);
        values.erase(std::string{key});
    }

    void DeleteAll() {
        values.clear();
        // Drops the keys noted so far, as the write empties the table first. Set a, `DeleteAll`,
        // set b leaves `wiped` with b alone.
        changes = {.wiped = true};
    }

    void MakeDurable() { flushWanted = true; }

private:
    static constexpr double RetrySeconds = 1;

    /// The focus may go in the middle of a frame, whose writes must wait for its end.
    void OnFocusChanged(bool focused) {
        if (focused) return;
        // Covers the frames already committed; the flag does the same for the current one when it
        // ends.
        file.Flush();
        flushWanted = true;
    }

    void EndFrame() {
        // After a failure at 10.0 the frames before 11.0 skip the write, unless a flush is wanted.
        if (!failedAt || flushWanted || Time::Real() >= *failedAt + RetrySeconds) Commit();
        if (std::exchange(flushWanted, false)) file.Flush();
    }

    void Quit() {
        // An exception on its way out means a half-done frame, whose writes must not be stored.
        const bool frameWasCutShort = std::uncaught_exceptions() > 0;
        if (!frameWasCutShort) Commit();
        file.Flush();
    }

    void Commit() {
        if (!changes.Any()) return;
        if (file.Write(values, changes)) {
            changes = {};
            failedAt.reset();
            return;
        }
        // A nearly full disk takes a small write now and then, which says nothing about the next one.
        if (told.insert(file.Problem()).second) {
            Log::Error("Progress cannot be saved ({}). It is kept in memory until it can.", file.Problem());
        }
        failedAt = Time::Real();
    }

    // Must stay declared before `values`, which is initialised from it.
    PrefsFile file;
    PrefsFile::Changes changes;
    Prefs::Values values;
    std::optional<double> failedAt;           ///< Real time of the last write, if that failed.
    std::set<std::string, std::less<>> told;  ///< Why writes failed in this run: each is logged once.
    bool flushWanted = false;
};

PrefsStore& Store() { return Subsystem<PrefsStore>(); }

}  // namespace

namespace Prefs {

int GetInt(std::string_view key, int defaultValue) { return Store().Get(key, defaultValue); }
void SetInt(std::string_view key, int value) { Store().Set(key, value); }

float GetFloat(std::string_view key, float defaultValue) { return Store().Get(key, defaultValue); }
void SetFloat(std::string_view key, float value) {
    if (std::isfinite(value)) {
        Store().Set(key, value);
    } else {
        // A NaN equals nothing, itself included, so `Set` would take each repeat of it for a
        // change.
        DeleteKey(key);
    }
}

std::string GetString(std::string_view key, std::string defaultValue) {
    return Store().Get(key, std::move(defaultValue));
}
void SetString(std::string_view key, std::string value) { Store().Set(key, std::move(value)); }

bool HasKey(std::string_view key) { return All().contains(key); }
void DeleteKey(std::string_view key) { Store().Delete(key); }
void DeleteAll() { Store().DeleteAll(); }
void MakeDurable() { Store().MakeDurable(); }
const Values& All() { return Store().Values(); }

}  // namespace Prefs
