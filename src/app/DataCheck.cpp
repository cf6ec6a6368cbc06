#include "app/DataCheck.h"

#include <fmt/ranges.h>

#include "app/DataMissingScreen.h"
#include "board/level_text/LevelData.h"
#include "config/BuildInfoContent.h"
#include "config/ManifestData.h"
#include "config/OTAData.h"
#include "data/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/assets/Pack.h"
#include "engine/assets/Paths.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/File.h"
#include "engine/platform/Device.h"
#include "engine/world/World.h"

namespace fs = std::filesystem;

namespace {

// The English texts of the start-up, as they stand in the assets, built into the game.
constexpr std::string_view startupTexts =
#include "app/StartupTexts.inc"
    ;

/// The archives without which nothing of the game can be shown.
constexpr std::string_view resourceArchives[] = {"resources", "scenes", "texts", "sounds"};
/// The small archives that are read through at once, so that a damaged entry is found before a scene needs it.
constexpr std::string_view readThroughArchives[] = {"resources", "scenes", "texts"};
/// The bundles that the screen of the game's own look is drawn from.
constexpr std::string_view screenBundles[] = {"fonts", "ui", "popup"};

bool hasFailed = false;

/// A file or folder of the data that cannot be used.
struct Problem {
    fs::path path;
    std::string what;

    std::string Line() const { return what.empty() ? "missing: " + path.string() : path.string() + ": " + what; }
};

enum class Entries { Listed, Read };

/// Opening an archive reads only its list of entries; reading an entry compares its checksum.
std::optional<Problem> ProblemOf(const fs::path& archive, Entries entries = Entries::Listed,
                                 std::optional<std::int64_t> size = std::nullopt) {
    std::error_code ignored;
    if (!fs::is_regular_file(archive, ignored)) return Problem{archive, {}};
    if (const auto found = fs::file_size(archive, ignored); size && !ignored && std::cmp_not_equal(found, *size)) {
        return Problem{archive, fmt::format("damaged (it has {} bytes, where the manifest has {})", found, *size)};
    }
    try {
        const Pack pack(archive);
        if (entries == Entries::Read) {
            for (const AssetKey id : pack.Ids()) pack.Read(id);
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        return Problem{archive, fmt::format("damaged ({})", error.what())};
    }
}

/// The name that the build gives the install's list of bundles; the usual one when the build cannot be read.
std::string BundleManifestName() {
    try {
        return BuildInfo::ConfiguredItemManifestFileName(ConfiguredItem::bundle);
    } catch (const std::exception&) {
        return "bundle.manifest.json.txt";
    }
}

/// Every bundle that the install's manifest lists, and those of the game's own screen, are there whole.
void FindBundleProblems(std::vector<Problem>& problems) {
    const fs::path folder = Paths::Streaming() / "bundle";
    std::map<std::string, std::optional<std::int64_t>> bundles;
    for (const std::string_view bundle : screenBundles) bundles.emplace(bundle, std::nullopt);
    const fs::path manifestPath = folder / BundleManifestName();
    std::error_code ignored;
    if (!fs::is_regular_file(manifestPath, ignored)) {
        problems.push_back({manifestPath, {}});
    } else {
        try {
            const auto manifest =
                FromJson<ManifestData>(Json::Parse(File::Read(manifestPath)), manifestPath.filename().string());
            // A manifest written without sizes has its bundles only opened.
            for (const auto& [name, asset] : manifest.content)
                bundles.insert_or_assign(name, asset.size > 0 ? std::optional(asset.size) : std::nullopt);
        } catch (const std::exception& error) {
            problems.push_back({manifestPath, fmt::format("damaged ({})", error.what())});
        }
    }
    for (const auto& [name, size] : bundles) {
        if (!File::IsSafeRelativePath(name)) {
            problems.push_back({manifestPath, fmt::format("damaged (it lists \"{}\")", name)});
        } else if (auto problem = ProblemOf(folder / name, Entries::Listed, size)) {
            problems.push_back(std::move(*problem));
        }
    }
}

std::vector<Problem> FindProblems() {
    const fs::path data = Paths::Data();
    std::error_code ignored;
    if (!fs::is_directory(data, ignored)) return {{data, {}}};
    std::vector<Problem> problems;
    for (const std::string_view archive : resourceArchives) {
        const bool isReadThrough = std::ranges::find(readThroughArchives, archive) != std::end(readThroughArchives);
        if (auto problem = ProblemOf(data / "resources" / archive, isReadThrough ? Entries::Read : Entries::Listed))
            problems.push_back(std::move(*problem));
    }
    FindBundleProblems(problems);
    if (!fs::is_directory(Paths::Streaming() / "data", ignored)) problems.push_back({Paths::Streaming() / "data", {}});
    return problems;
}

/// The game's screen needs its scenes and the bundles that it is drawn from.
bool CanDrawOwnScreen(const std::vector<Problem>& problems) {
    return std::ranges::none_of(problems, [](const Problem& problem) {
        const std::string name = problem.path.filename().string();
        return name == "scenes" || name == Paths::Data().filename().string() ||
               std::ranges::find(screenBundles, name) != std::end(screenBundles);
    });
}

std::vector<std::string> LinesOf(const std::vector<Problem>& problems) {
    std::vector<std::string> lines;
    for (const Problem& problem : problems) lines.push_back(problem.Line());
    return lines;
}

void TellThroughTheDevice(const std::vector<std::string>& problems) {
    DeviceDialog dialog{
        .title = DataCheck::Text("MENU_DATA_MISSING_TITLE"),
        .message = fmt::format("{}\n\n{}", DataCheck::Text("MENU_DATA_MISSING_BODY"), fmt::join(problems, "\n")),
        .buttons = {DataCheck::Text("MENU_DATA_MISSING_QUIT")}};
    Device::Current().ShowDialog(std::move(dialog), [](int) { World::RequestQuit(); });
}

/// Logs the problems and names them to the player; the scene that does so, or empty when the device's dialog does.
std::string Tell(const std::vector<std::string>& lines, bool canDrawOwnScreen) {
    hasFailed = true;
    Log::Error("[Bootstrap] The game cannot start: {}", fmt::join(lines, "; "));
    if (canDrawOwnScreen) {
        DataMissingScreen::problems = lines;
        return DataMissingScreen::sceneName;
    }
    TellThroughTheDevice(lines);
    return {};
}

/// A level that has a board to play on; what it holds is checked as it is entered.
bool HasBoard(const ConfigData::Attributes& row) {
    const auto text = [&](std::string_view name) {
        const auto found = row.find(name);
        return found == row.end() ? std::string() : found->second;
    };
    const LevelData level(
        {.layout = text("layout"), .spawners = text("spawners"), .eligibleSpawners = text("eligibleSpawners")});
    return !level.Texts().layout.empty() && level.NumRows() > 0 && level.NumColumns() > 0;
}

/// Why the game cannot be played with this table, or empty. Row 0 of a level table is never played.
std::string ProblemOfTable(const ConfigData& table, bool isLevelTable) {
    if (!table.Refusal().empty()) return table.Refusal();
    if (table.DataCount() == 0) return "it has no rows";
    if (!isLevelTable) return {};
    const bool hasLevel = std::ranges::any_of(table, [](const ConfigData::Row& row) {
        const std::optional<int> number = Strings::ParseInt(row.id);
        return number && *number > 0 && HasBoard(row.attributes);
    });
    return hasLevel ? std::string() : "it has no level with a board to play on";
}

}  // namespace

namespace DataCheck {

std::vector<std::string> Problems() { return LinesOf(FindProblems()); }

std::string FirstScene() {
    const std::vector<Problem> problems = FindProblems();
    hasFailed = !problems.empty();
    if (!hasFailed) return gameFirstScene;
    return Tell(LinesOf(problems), CanDrawOwnScreen(problems));
}

std::vector<std::string> TableProblems() {
    namespace OTAData = GameConstants::OTAData;
    const struct {
        std::string_view fileId;
        const ConfigData& table;
        bool isLevelTable;
    } required[] = {{OTAData::GeneralConfigFile, ConfigManager::General(), false},
                    {OTAData::LevelsFile, ConfigManager::Levels(), true}};
    std::vector<std::string> problems;
    for (const auto& [fileId, table, isLevelTable] : required) {
        if (const std::string problem = ProblemOfTable(table, isLevelTable); !problem.empty()) {
            problems.push_back(fmt::format("{}.json: {}", fileId, problem));
        }
    }
    return problems;
}

void Refuse(const std::vector<std::string>& problems) {
    if (const std::string scene = Tell(problems, true); !scene.empty()) Scenes::Load(scene);
}

bool HasFailed() { return hasFailed; }

std::string Text(std::string_view key) {
    for (const std::string& line : Strings::Split(startupTexts, '\n')) {
        const std::string_view trimmed = Strings::Trim(line);
        if (!trimmed.starts_with(key) || trimmed.size() <= key.size() || trimmed[key.size()] != ' ') continue;
        const std::size_t open = trimmed.find("[[");
        const std::size_t close = trimmed.rfind("]]");
        if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
            return std::string(trimmed.substr(open + 2, close - open - 2));
        }
    }
    return std::string(key);
}

}  // namespace DataCheck
