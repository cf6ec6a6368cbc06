#include "app/DataCheck.h"

#include <fmt/ranges.h>

#include "app/DataMissingScreen.h"
#include "engine/assets/Pack.h"
#include "engine/assets/Paths.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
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
/// The bundles that the screen of the game's own look is drawn from.
constexpr std::string_view screenBundles[] = {"fonts", "ui", "popup"};

bool hasFailed = false;

/// A file or folder of the data that cannot be used.
struct Problem {
    fs::path path;
    std::string what;

    std::string Line() const { return what.empty() ? "missing: " + path.string() : path.string() + ": " + what; }
};

std::optional<Problem> ProblemOf(const fs::path& archive) {
    std::error_code ignored;
    if (!fs::is_regular_file(archive, ignored)) return Problem{archive, {}};
    try {
        const Pack pack(archive);
        return std::nullopt;
    } catch (const std::exception& error) {
        return Problem{archive, fmt::format("damaged ({})", error.what())};
    }
}

std::vector<Problem> FindProblems() {
    const fs::path data = Paths::Data();
    std::error_code ignored;
    if (!fs::is_directory(data, ignored)) return {{data, {}}};
    std::vector<Problem> problems;
    for (const std::string_view archive : resourceArchives) {
        if (auto problem = ProblemOf(data / "resources" / archive)) problems.push_back(std::move(*problem));
    }
    for (const std::string_view bundle : screenBundles) {
        if (auto problem = ProblemOf(Paths::Streaming() / "bundle" / bundle)) problems.push_back(std::move(*problem));
    }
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

}  // namespace

namespace DataCheck {

std::vector<std::string> Problems() { return LinesOf(FindProblems()); }

std::string FirstScene() {
    const std::vector<Problem> problems = FindProblems();
    hasFailed = !problems.empty();
    if (!hasFailed) return gameFirstScene;
    const std::vector<std::string> lines = LinesOf(problems);
    Log::Error("[Bootstrap] The game cannot start: {}", fmt::join(lines, "; "));
    if (CanDrawOwnScreen(problems)) {
        DataMissingScreen::problems = lines;
        return DataMissingScreen::sceneName;
    }
    TellThroughTheDevice(lines);
    return {};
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
