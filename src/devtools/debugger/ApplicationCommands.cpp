/*
 * Declares console commands and their buttons as constants at namespace scope, so they are
 * constructed during static initialization without a call from elsewhere. In the first group,
 * functions that take the argument list and return the text of the reply are tied to command
 * names, and buttons hold whole command lines as text, which must follow any change of those
 * names. The second group is a table in which each entry wraps one `BuildInfo` function in a
 * getter command and a button that sends it.
 */
#include "config/BuildInfo.h"
#include "config/BuildInfoPipeline.h"
#include "core/console/CLIAttributes.h"
#include "core/console/CommandPanel.h"
#include "engine/Engine.h"

/// The console's commands that load scenes and set the frame rate, and those that print the build's configuration.
namespace Quarvel::Vantle::Debugger::Commands {

/// Loads and reloads scenes through the engine, bypassing the game's own loader, and sets the frame rate.
namespace ApplicationCommands {

std::string LoadLevel(const std::vector<std::string>& argv) {
    // `argv[0]` is the command's own name, so the scene is at index 1 and two entries are needed:
    // "Application.LoadLevel Menu" gives exactly two.
    if (argv.size() < 2) return "A scene to load is needed";
    try {
        Scenes::Load(argv[1]);
    } catch (const std::exception& error) {
        // A failed load becomes the command's reply instead of leaving the function as an
        // exception.
        return error.what();
    }
    return fmt::format("Loaded scene {0}", argv[1]);
}

std::string ReloadScene(const std::vector<std::string>&) {
    // Copied out before the load, so that the reply names the scene that was asked for whatever is
    // active afterwards.
    const std::string name = Scenes::ActiveName();
    Scenes::Load(name);
    return fmt::format("Reloaded scene {0}", name);
}

std::string TargetFrameRate(const std::vector<std::string>& argv) {
    // Stays 0 when no number is given, which is how the "Unlock" button uses the command.
    int rate = 0;
    if (argv.size() >= 2) {
        ArgumentParser parser;
        parser.ParseArgs(argv);
        // Index 1 is the first argument after the command name, so "Application.targetframerate
        // 30" gives 30.
        rate = parser.GetValAt<int>(1);
    }
    Time::SetTargetFrameRate(rate);
    return fmt::format("Set target framerate to {0}.", rate);
}

const CLICommandAttribute loadLevel("Application.LoadLevel", "Load a specified scene.", &LoadLevel);
const CLICommandAttribute reloadScene("Application.reloadscene", "Reloads the current scene.", &ReloadScene);
const CommandButtonAttribute reloadButton("Application/Reload Scene", "application.reloadscene");
const CLICommandAttribute targetFrameRate("Application.targetframerate",
                                          "Sets the application framerate to the specified value.", &TargetFrameRate);
// The buttons carry the same line one would type, so they go through `TargetFrameRate` and its
// parsing as well.
const CommandButtonAttribute set30("Application/Framerate/Set to 30", "Application.targetframerate 30");
const CommandButtonAttribute set60("Application/Framerate/Set to 60", "Application.targetframerate 60");
// Sends no number, so the rate passed on is 0.
const CommandButtonAttribute unlock("Application/Framerate/Unlock", "Application.targetframerate");

}  // namespace ApplicationCommands

/// Read-only values of the build configuration, each a getter command with a button under "App".
namespace BuildToolsCommands {

namespace Build = BuildTools::BuildInfo;

/// One read-only build value: its getter command and its button.
struct BuildValue {
    // `invocation` is both the name of the getter command and the line the button sends, so the
    // two cannot drift apart. `T` is deduced from `read`, which lets functions of different return
    // types stand in one table. `read` is only captured here and runs when the getter is asked, so
    // building the table during static initialization does not call into `BuildInfo`.
    template <class T>
    BuildValue(const char* property, const char* invocation, const char* path, T (*read)())
        : getter(invocation, "",
                 CLIPropertyAccess<std::string>{property, "string", [read] { return Text(read()); }, {}}),
          button(path, invocation) {}

    // Gives an enum by its name and other values in the console's text form. `if constexpr` drops
    // the branch that does not apply, so `EnumName` is never instantiated for a type that is no
    // enum.
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_enum_v<T>)
            return EnumName(value);
        else
            return CLIAutoCommands::TextForm(value);
    }
    // For an optional text this overload wins over the template, being an equal match that is no
    // template; an absent value prints as an empty text.
    static std::string Text(const std::optional<std::string>& value) { return value.value_or(""); }

    // Members are initialized in the order of declaration, so the command is made before the
    // button that sends it.
    CLIGetPropertyAttribute getter;
    CommandButtonAttribute button;
};

// A further value needs only a row here. The first one, for example, makes the command "app.Id"
// and the button "App/Id", and both end in `Build::AppId`. Each function must take no arguments
// and must not be overloaded, or `T` cannot be deduced from its address.
const BuildValue buildValues[] = {
    {"AppId", "app.Id", "App/Id", &Build::AppId},
    {"AppName", "app.Name", "App/Name", &Build::AppName},
    {"AppProductName", "app.ProductName", "App/ProductName", &Build::AppProductName},
    {"AppCompanyName", "app.CompanyName", "App/CompanyName", &Build::AppCompanyName},
    {"AppEnvId", "app.EnvId", "App/Env Id", &Build::AppEnvId},
    {"AppMilestoneId", "app.MilestoneId", "App/Milestone Id", &Build::AppMilestoneId},
    {"AppVersionId", "app.versionid", "App/Version Id", &Build::AppVersionId},
    {"AppBuildId", "app.buildid", "App/Build Id", &Build::AppBuildId},
    {"AppVersionBuildId", "app.versionbuildid", "App/Version Build Id", &Build::AppVersionBuildId},
    {"AppCommitId", "app.commitid", "App/Commit Id", &Build::AppCommitId},
    {"AppBranchId", "app.branchid", "App/Branch Id", &Build::AppBranchId},
    {"AppBuildConfiguration", "app.AppBuildConfiguration", "App/BuildConfiguration", &Build::AppBuildConfiguration},
    {"AppMinimumVersionId", "app.AppMinimumVersionId", "App/AppMinimumVersionId", &Build::AppMinimumVersionId},
    {"AppMinimumBuildId", "app.AppMinimumBuildId", "App/AppMinimumBuildId", &Build::AppMinimumBuildId},
    {"AppMinimumVersionBuildId", "app.AppMinimumVersionBuildId", "App/AppMinimumVersionBuildId",
     &Build::AppMinimumVersionBuildId},
    {"AppNeedsUpdate", "app.AppNeedsUpdate", "App/AppNeedsUpdate", &Build::AppNeedsUpdate},
    {"AppStoreId", "app.appstoreid", "App/App Store Id", &Build::AppStoreId},
    {"AppFullLabel", "app.fulllabel", "App/Full Label", &Build::AppFullLabel},
    {"AppShortLabel", "app.shortlabel", "App/Short Label", &Build::AppShortLabel},
    {"BuildId", "app.game.build.Id", "App/Game Build Id", &Build::GameInfo::BuildId},
    {"SceneLoadId", "app.game.info.scene.load.Id", "App/Game Info/Scene Load Id", &Build::GameInfo::SceneLoadId},
    {"AppBuildTargetPlatform", "app.targetplatform", "App/Target Platform", &Build::AppBuildTargetPlatform},
    {"AppAndroidNeedsAPKExpansionFiles", "app.android.needsexpansionfiles", "App/Android/Needs Expansion Files",
     &Build::AppAndroidNeedsAPKExpansionFiles},
    {"AppAndroidBuildVersionCode", "app.android.versioncode", "App/Android/Version Code",
     &Build::AppAndroidBuildVersionCode},
    {"AppBuildTargetPlatformSubtarget", "app.targetplatformsubtarget", "App/Target Platform Subtarget",
     &Build::AppBuildTargetPlatformSubtarget},
    {"BundleBuildIdentifier", "app.bundleid", "App/Bundle Id", &Build::BundleBuildIdentifier},
};

}  // namespace BuildToolsCommands

}  // namespace Quarvel::Vantle::Debugger::Commands
