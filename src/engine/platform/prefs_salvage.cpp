// How a copy of what a damaged save still holds takes its place, so that at no moment do the rows live only in memory.

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/prefs_file.h"

namespace {

/// Makes what was written to a file, or the names in a folder, survive a power cut.
bool Sync(const std::filesystem::path& path, bool isFolder = false) {
    const int file = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_CLOEXEC | (isFolder ? O_DIRECTORY : 0));
    if (file < 0) return false;
    const bool synced = fsync(file) == 0;
    close(file);
    return synced;
}

/// The names that damaged files are kept under: ".damaged", then ".damaged2" and so on.
std::filesystem::path AsideName(const std::filesystem::path& file, int copy) {
    return file.string() + (copy == 1 ? ".damaged" : fmt::format(".damaged{}", copy));
}

}  // namespace

bool PrefsFile::Replace(size_t salvaged) {
    const std::filesystem::path copy = Beside(".salvage"), folder = path.parent_path();
    std::error_code error;
    if (!Sync(copy) || !Sync(folder, true)) {
        std::filesystem::remove(copy, error);
        return false;
    }
    Stepped(SalvageStep::Written);

    int number = 1;
    while (std::filesystem::exists(AsideName(path, number), error)) ++number;
    const std::filesystem::path aside = AsideName(path, number);
    std::filesystem::rename(path, aside, error);
    if (error) {
        std::filesystem::remove(copy, error);
        return false;
    }
    if (salvaged == 0) {
        Log::Warning("The save file is damaged. It is kept as {}, and the game starts afresh.", aside.string());
    } else {
        Log::Warning(
            "The save file is damaged. It is kept as {}, and the game goes on in a new one with what could "
            "still be read from it: {} value{}.",
            aside.string(), salvaged, salvaged == 1 ? "" : "s");
    }
    Stepped(SalvageStep::DamagedAside);

    if (!MoveLogAside(aside)) return false;  // The next start puts the copy in place.
    Sync(folder, true);
    Stepped(SalvageStep::LogAside);

    std::filesystem::rename(copy, path, error);
    if (error || !Sync(folder, true)) return false;
    Stepped(SalvageStep::InPlace);
    return true;
}

void PrefsFile::FinishSalvage() {
    const std::filesystem::path copy = Beside(".salvage");
    std::error_code error;
    if (!std::filesystem::exists(copy, error)) return;
    if (std::filesystem::exists(path, error)) {
        // Cut short before the damaged file went aside: the copy may not be whole, and the file is salvaged again.
        std::filesystem::remove(copy, error);
        return;
    }

    // The copy was whole on the disk before the damaged file went aside, and the log may not have followed it.
    int last = 0;
    while (std::filesystem::exists(AsideName(path, last + 1), error)) ++last;
    const std::filesystem::path aside = last == 0 ? std::filesystem::path{} : AsideName(path, last);
    if (MoveLogAside(aside)) std::filesystem::rename(copy, path, error);
    if (std::filesystem::exists(copy, error)) {
        // A new file in its place would be taken for the save at the next start.
        unreadable = true;
        problem = "the salvaged values cannot take the place of the damaged file";
        return;
    }
    Sync(path.parent_path(), true);
    const std::string kept = aside.empty() ? "" : fmt::format(" It is kept as {}.", aside.string());
    Log::Warning("The save file is damaged.{} The game goes on in a new one with what could still be read from it.",
                 kept);
}

bool PrefsFile::MoveLogAside(const std::filesystem::path& aside) const {
    // Left behind, the log would be replayed into the copy, and its index would describe another log.
    std::error_code error;
    std::filesystem::remove(Beside("-shm"), error);
    if (!std::filesystem::exists(Beside("-wal"), error)) return !error;
    const std::filesystem::path kept = aside.string() + "-wal";
    const bool holdsAny = std::filesystem::file_size(Beside("-wal"), error) > 0;
    if (holdsAny && !aside.empty() && !std::filesystem::exists(kept, error)) {
        std::filesystem::rename(Beside("-wal"), kept, error);
    }
    std::filesystem::remove(Beside("-wal"), error);  // what was not worth keeping, or could not be moved
    return !std::filesystem::exists(Beside("-wal"), error) && !error;
}

void PrefsFile::Stepped(SalvageStep step) const {
    if (afterStep) afterStep(step);
}
