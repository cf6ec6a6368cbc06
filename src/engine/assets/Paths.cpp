/*
 * Works out where the game's content and the player's files are, letting a folder set by the
 * program override the default.
 */
#include "engine/assets/Paths.h"

#include <cstdlib>
#include <utility>

namespace fs = std::filesystem;

namespace {

fs::path chosenData;
fs::path chosenPersistent;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable gives an empty path, which is not absolute, so `DefaultPersistent` moves
    // on to the home folder.
    return value ? value : "";
}

fs::path DefaultPersistent() {
    const fs::path dataHome = FromEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / "quillary";
}

}  // namespace

fs::path Paths::Data() {
    if (!chosenData.empty()) return chosenData;
    // The program does not move while it runs, and every file that is read asks for this folder.
    static const fs::path found = [] {
        // For "/opt/game/bin/app" this tries "/opt/game/bin/data" and then
        // "/opt/game/share/quillary".
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path beside = programFolder / "data";
        return fs::is_directory(beside) ? beside : programFolder.parent_path() / "share/quillary";
    }();
    return found;
}

void Paths::SetData(fs::path folder) { chosenData = std::move(folder); }

fs::path Paths::Streaming() { return Data() / "streaming"; }

fs::path Paths::Persistent() {
    // Made absolute on each call, so a relative choice follows the working directory of that
    // moment.
    fs::path folder = fs::absolute(chosenPersistent.empty() ? DefaultPersistent() : chosenPersistent);
    std::error_code ignored;  // whoever writes there reports the failure
    fs::create_directories(folder, ignored);
    return folder;
}

void Paths::SetPersistent(fs::path folder) { chosenPersistent = std::move(folder); }
