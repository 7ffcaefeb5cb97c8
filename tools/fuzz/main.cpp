// Feeds mutated input to one reader for a while. It is meant for the sanitizer build; after a crash, the input that
// caused it is in the folder that it names at the start.

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

#include "app/game.h"
#include "app/temporary_folder.h"
#include "engine/content/object_builder.h"
#include "engine/content/survey.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_graph.h"
#include "framework/core/prefs_records.h"
#include "framework/core/prefs_store.h"
#include "sdk/remote_values.h"
#include "services/ads/ad_settings.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace {

namespace fs = std::filesystem;

// Pieces that matter to the parsers: punctuation of JSON and YAML, keys of the content files,
// numbers at or past the limits of int, 64-bit integers and float, and a byte that is never valid
// in UTF-8.
constexpr std::string_view Tokens[] = {
    "{",           "}",
    "[",           "]",
    ":",           ",",
    "\"",          "\\",
    "\n",          "  ",
    "- ",          "null",
    "true",        "false",
    "0",           "-1",
    "1e39",        "1e-45",
    "nan",         "2147483647",
    "-2147483648", "9223372036854775807",
    "\xFF",        "$",
    "$i",          "${",
    "/0",          "(",
    "..",          ".",
    "^",           "&a ",
    "*a",          "use: ",
    "repeat: ",    "let: ",
    "record: ",    "children: ",
    "override: ",  "[]",
    "{}",          "\"\"",
};

// Makes one to three random changes. All randomness comes from `random`, so the order of the draws
// decides what a seed produces; another draw in between changes all later inputs.
std::string Mutated(std::string text, RandomSource& random) {
    for (int changes = random.Range(1, 4); changes > 0; --changes) {
        const size_t at = random.Range(0, std::ssize(text) + 1);
        // The word around `at`: in "a: 12, b" with `at` 4, the end is 5 and the start 3, which
        // selects "12". Without a delimiter, `npos` is cut to the text's size at the end and wraps
        // to 0 at the start. Position 0 is handled apart because `at - 1` would wrap.
        const size_t wordEnd = std::min(text.find_first_of(" ,:]}\n", at), text.size());
        const size_t wordStart = at == 0 ? 0 : text.find_last_of(" ,:[{\n", at - 1) + 1;
        const std::string_view token = Tokens[random.Range(0, std::ssize(Tokens))];
        // Copied before the switch, so a piece of the text can be inserted into the text itself.
        const std::string borrowed = text.substr(random.Range(0, std::ssize(text)), random.Range(1, 60));
        switch (random.Range(0, 8)) {
            case 0: text.erase(at, random.Range(1, 40)); break;
            case 1: text.insert(at, token); break;
            case 2: text.insert(at, borrowed); break;
            // At the very end of the text there is nothing to replace, so this appends the byte.
            case 3: text.replace(at, 1, 1, static_cast<char>(random.Bits())); break;
            // Cases 4 to 7, so half of the changes end up here.
            default: text.replace(wordStart, wordEnd - wordStart, token);  // which usually leaves it well formed
        }
    }
    return text;
}

// Holds what the three readers share: one random source, one folder that contains the current
// input, and engine options that point to both the folder and the device. Each input gets an
// engine of its own, built from these options after the input is written.
class Fuzzer {
public:
    explicit Fuzzer(uint64_t seed) : random(seed) {
        options.device = &device;
        for (const auto& file : fs::recursive_directory_iterator{options.contentRoots.front()}) {
            if (file.path().extension() == ".yaml") yamlFiles.push_back(file.path());
        }
        // Directory order is unspecified; sorting lets a seed pick the same files on every run.
        std::ranges::sort(yamlFiles);
        // Goes in front, so a file written there is found before the game's own of the same name.
        // This moves the game's root from index 0 to 1, where `Content` expects it, and must
        // therefore come after the search above.
        options.contentRoots.insert(options.contentRoots.begin(), folder.Path());
        options.dataFolder = folder.Path() / "data";
        fmt::print("The current input is in {}\n", folder.Path().string());
    }

    // Each tries one input, and answers whether the reader accepted it.

    bool Content() {
        const fs::path& original = yamlFiles[random.Range(0, std::ssize(yamlFiles))];
        std::ostringstream text;
        text << std::ifstream{original}.rdbuf();
        fs::path name = original.lexically_relative(options.contentRoots[1]);
        Write(name, Mutated(text.str(), random));
        try {
            const Engine engine{options};
            // The survey takes the name without ".yaml". `replace_extension` changes `name`
            // itself, which is fine only because the file has been written by now.
            ContentSurvey{}.Visit(name.replace_extension());
            return true;
        } catch (const ContentError&) {
            return false;
        }
    }

    bool Stored() {
        using namespace LumoExtension::PrefsStoreExtension;
        const std::string samples[] = {R"({"value":-8584088448854775808})", "#FF8800C0", "[1,2,3]",
                                       "2026-12-26T09:30:00.0000000+01:00", Json::Write(API::Ads::AdsRemoteSetting{})};
        const std::string text = Mutated(samples[random.Range(0, std::ssize(samples))], random);
        // Made once, at the first input, and before `Write`: making them deletes the data folder
        // and fills it anew, and `Write` then clears it.
        if (saves.empty()) MakeSaves();
        Write("stored.txt", text);
        // A damaged save, which is salvaged when the first value is read.
        const auto& [file, log] = saves[random.Range(0, std::ssize(saves))];
        // `Write` has just emptied the whole folder, the data folder included, so the damaged save
        // can only be put there now.
        fs::create_directories(options.dataFolder);
        std::ofstream{options.dataFolder / "prefs.db", std::ios::binary} << Damaged(file);
        if (!log.empty()) std::ofstream{options.dataFolder / "prefs.db-wal", std::ios::binary} << Damaged(log);
        const Engine engine{options};
        Prefs::SetString("key", text);
        // The results here are dropped; the call is made for the parsing alone.
        GetValue("key", API::Ads::AdsRemoteSetting{});
        JsonHelper::getJsonArray<int>(text);
        // A text that is no ISO date is tried once more through the stored value, with the default
        // date as the last resort.
        const DateTime date = DateTime::FromIso8601(text).value_or(GetDateTime("key", {}));
        // Shifts the date by as many seconds as its year, 2026 s for 2026, to exercise the
        // arithmetic, the conversion and the writing with whatever date came out.
        SetDateTime("key", date.AddSeconds(date.Year()).ToLocal());
        return date != DateTime{} || GetColor("key", {}) != Color{};
    }

    bool Remote() {
        // The settings are written as JSON, mutated, and written again as a JSON string. The
        // damage is thereby quoted, and the outer object stays well formed.
        const std::string rules = Json::Write(Mutated(Json::Write(API::Ads::AdsRemoteSetting{}), random));
        const std::string values =
            R"({"use_rate":true,"level_show_inter":"5","time_delay_show_fly_vehicle":1.5,"test_android":)";
        // Half of the inputs keep that intact outer object, so the damaged rules get past the
        // outer parser; the rest are mutated as a whole as well.
        Write("remote_values.json",
              random.Value() < 0.5f ? values + rules + "}" : Mutated(values + rules + "}", random));
        Engine engine{options};
        // The data manager reads no remote value, and loading its lists took most of the time of an input.
        const Value services = Value::ParseYaml("- {use: Prefabs/Services, override: {Data: {active: false}}}", "");
        Subsystem<SceneGraph>().Adopt(ObjectBuilder::Build(ObjectPlan::OfScene(services)), nullptr);
        // 40 frames of 0.1 s give the services 4 s of simulated time.
        for (int frame = 0; frame < 40; ++frame) engine.Frame(0.1);
        // The defaults are saved whether or not the fetch succeeded.
        return Sdk::RemoteValues().LastFetchSucceeded();
    }

private:
    /// Bytes overwritten, a page zeroed, or the end cut off.
    std::string Damaged(std::string bytes) {
        constexpr int PageSize = 4096;
        // One to five changes, fewer if a cut leaves nothing.
        for (int changes = random.Range(1, 6); changes > 0 && !bytes.empty(); --changes) {
            const size_t at = random.Range(0, std::ssize(bytes));
            switch (random.Range(0, 6)) {
                case 0: bytes.resize(at); break;
                case 1:
                    // Rounds down to the start of the page and stops at the end of the data: for
                    // `at` 5000 in 6000 bytes, it clears the 1904 bytes from 4096 on.
                    std::fill_n(bytes.begin() + at / PageSize * PageSize,
                                std::min<size_t>(PageSize, bytes.size() - at / PageSize * PageSize), '\0');
                    break;
                default: bytes[at] = static_cast<char>(random.Bits());
            }
        }
        return bytes;
    }

    /// A save of rows short and long, as its file and log stand after a frame, and as its file stands after quitting.
    void MakeSaves() {
        fs::remove_all(options.dataFolder);
        const auto read = [this](const char* name) {
            std::ostringstream bytes;
            bytes << std::ifstream{options.dataFolder / name, std::ios::binary}.rdbuf();
            return bytes.str();
        };
        {
            // The block ends the engine's life before the last read below. The first pair has to
            // be read inside it, while the log is still in use.
            Engine engine{options};
            for (int key = 0; key < 300; ++key) Prefs::SetInt(fmt::format("key{}", key), key);
            // Lengths 0, 5000 and 10000, so the two longer ones do not fit into one page of 4096
            // bytes.
            for (int key = 0; key < 3; ++key)
                Prefs::SetString(fmt::format("long{}", key), std::string(5000 * key, 'x'));
            engine.Frame(0.1);
            saves.emplace_back(read("prefs.db"), read("prefs.db-wal"));
        }
        saves.emplace_back(read("prefs.db"), "");
    }

    void Write(const fs::path& name, const std::string& text) const {
        // Clears what earlier inputs left, saves included, so that a crash depends on the current
        // input alone.
        for (const auto& old : fs::directory_iterator{folder.Path()}) fs::remove_all(old);
        fs::create_directories((folder.Path() / name).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a reader opens it.
        std::ofstream{folder.Path() / name} << text;
    }

    RandomSource random;
    TemporaryFolder folder;
    SimulatedDevice device;
    EngineOptions options = Game::DefaultOptions();
    std::vector<fs::path> yamlFiles;
    std::vector<std::pair<std::string, std::string>> saves;  ///< Each file, and its log if it has one.
};

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, bool (Fuzzer::*)()> readers = {
        {"content", &Fuzzer::Content}, {"stored", &Fuzzer::Stored}, {"remote", &Fuzzer::Remote}};
    if (argc != 4 || !readers.contains(argv[1])) {
        fmt::print(stderr, "usage: parkour-fuzz content|stored|remote SECONDS SEED\n");
        return 1;
    }

    Fuzzer fuzzer{std::strtoull(argv[3], nullptr, 10)};
    // The folder's name must be out before the first input, as a crash would lose buffered output.
    std::fflush(stdout);
    long tried = 0, accepted = 0;
    // `atoi` gives 0 for text that is no number, and then no input is tried.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds{std::atoi(argv[2])};
    // The time is checked between inputs, so the last one may run past the end.
    for (; std::chrono::steady_clock::now() < end; ++tried) accepted += (fuzzer.*readers.at(argv[1]))();
    fmt::print("{} inputs, of which {} were accepted, and no crash.\n", tried, accepted);
}
