/*
 * Installs the in-game debugger into a simulated world and checks its commands, modules, console
 * and windows from the outside. Most tests share a fixture that sets a Debug configuration,
 * installs the debugger and steps one frame. From there control takes one of two paths: a command
 * line is executed directly and its information log lines are returned, or raw keys, text and
 * fingers are injected and frames are stepped so that the windows can react. Warnings and errors
 * travel separately and are collected with TakeWarnings and TakeErrors. Command registrations and
 * the history outlive a single test, so tests undo or allow for what they leave there. A second
 * fixture installs under a Release configuration and expects nothing to remain.
 */
#include "config/BuildInfo.h"
#include "config/BuildInfoStore.h"
#include "config/GameConstants.h"
#include "config/UIVersion.h"
#include "content/ContentManager.h"
#include "content/UIAssetBundleDebug.h"
#include "core/console/CLI.h"
#include "core/console/CommandPanel.h"
#include "devtools/debugger/CommandLineDrawer.h"
#include "devtools/debugger/Debugger.h"
#include "devtools/debugger/GUIButtons.h"
#include "devtools/debugger/GUIConsole.h"
#include "devtools/debugger/LocalCommandLine.h"
#include "devtools/debugger/ModuleManager.h"
#include "devtools/debugger/VantleConsoleAppender.h"
#include "devtools/debugger/fps/FPSLog.h"
#include "devtools/debugger/fps/GUIFPS.h"
#include "devtools/debugger/fps/GUIFPSGraph.h"
#include "devtools/tools/DebugMenu.h"
#include "devtools/tools/DebugUI.h"
#include "engine/assets/Paths.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/input/RawInput.h"
#include "engine/io/File.h"
#include "engine/platform/RecordingDevice.h"
#include "support/WorldTest.h"

namespace {

using namespace Quarvel::Vantle::Debugger;
using namespace Quarvel::Vantle::Debugger::Modules;
using namespace Quarvel::Vantle::Debugger::Modules::Fps;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A development build with the debugger installed, keeping the information lines of the log.
class DebuggerTest : public WorldTest {
protected:
    // The configuration has to be in place before InstallDebugger, which leaves no debugger behind
    // in a Release build. The persistent folder is set first as well, because the log module
    // builds its file path from it.
    DebuggerTest() {
        BuildInfo::UpdateData(R"({"client.vantle.app.BuildConfiguration": "Debug"})");
        Paths::SetPersistent(persistentFolder.Path());
        // Only Info lines are kept, so a result of Run holds no warnings or errors; those are
        // asserted through TakeWarnings and TakeErrors instead.
        Log::OnLine.Subscribe(this, [this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Info) lines.push_back(line);
        });
        InstallDebugger();
        Step();
        TakeWarnings();  // the registries outlive each test's world, so the second start updates their entries
    }
    // Paths holds its folder statically, so without this the next test would start with the folder
    // of this one.
    ~DebuggerTest() override { Paths::SetPersistent({}); }

    // Executes a line and returns the Info lines it logged. Older lines are dropped first, and the
    // exchange leaves the member empty for the next call. No frame is stepped, so an effect that
    // needs one calls for a Step afterwards.
    std::vector<std::string> Run(const std::string& line) {
        lines.clear();
        CLI::Execute(line);
        return std::exchange(lines, {});
    }
    // Looks the console up afresh on each call. It needs an installed debugger, since the root
    // object is null without one.
    Ref<GUIConsole> Console() { return DebuggerRootObject()->GetComponent<GUIConsole>(); }
    // Holds the key for one frame and releases it for another, so the frame loop sees both edges
    // and the same key can be pressed again at once. A press therefore costs two frames.
    void Press(Key key) {
        RawInput::SetKey(key, true);
        Step();
        RawInput::SetKey(key, false);
        Step();
    }

    // Filled by the log subscription. Tests that type into the console instead of calling Run
    // clear it themselves before looking at it.
    std::vector<std::string> lines;
};

TEST_F(DebuggerTest, TheModulesListWithTheFpsSamplerLoaded) {
    // Loaded ones first; the others in the order their declarations are met.
    const std::vector<std::string> list = Run("MODULE.LIST");
    // Six lines are the echo, the heading and one line for each of four modules. The echo keeps
    // the capitals as typed, although the command is found regardless of case.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_THAT(std::vector(list.begin(), list.begin() + 3),
                ElementsAre("[CMD-IN] MODULE.LIST", "[CMD-OUT] Listing modules.", "[CMD-OUT]   [LOADED]     fps"));
    // The three unloaded modules are compared without regard to order, so that the test does not
    // depend on which declaration is met first.
    EXPECT_THAT(std::vector(list.begin() + 3, list.end()),
                testing::UnorderedElementsAre("[CMD-OUT]   [UNLOADED]   fpslog", "[CMD-OUT]   [UNLOADED]   profiler",
                                              "[CMD-OUT]   [UNLOADED]   runtimeinspector"));
    // The line is split at the semicolon and the spaces behind it stay with the second command.
    // Its echo is therefore "  x", and the name cut from its front is empty, which is why the
    // warning below quotes '' and not 'x'.
    const std::vector<std::string> help = Run("help;  x");
    EXPECT_EQ(help.front(), "[CMD-IN] help");
    EXPECT_THAT(help, Contains("[CMD-OUT]   help ......................... Lists all registered commands."));
    EXPECT_EQ(help.back(), "[CMD-IN]   x");
    EXPECT_EQ(TakeWarnings().back(), "The command '' has not been registered");
}

TEST_F(DebuggerTest, LoadingTheLogLoadsItsDependencyFirstAndWritesAHeader) {
    // The space and the slash cannot both stay in a file name, so the path is expected with
    // underscores while the header in the file keeps the model as it is.
    RecordingDevice::Current().model = "Phone 7/Pro";
    Run("module.load FPSLOG");
    // Loading the log asks for its dependency first. The sampler is already loaded, which is
    // reported as an error but does not stop the log itself from loading.
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to load module. Module 'fps' is already loaded"));
    ASSERT_TRUE(ModuleManager::GetModule<FPSLog>()->Loaded());
    EXPECT_EQ(FPSLog::GetLogPath(), persistentFolder.Path() / "Phone_7_Pro_FPSLog.txt");
    // At a sample every 0.5 seconds, 1.1 seconds leave time for two, hence the rows beginning with
    // 1 and 2. The file is read only after the pause is signalled, by which time the rows must be
    // on disk.
    Wait(1.1f);
    ModuleManager::GetModule<FPSLog>()->OnApplicationPause(true);
    const std::string text = File::TryRead(FPSLog::GetLogPath()).value_or("");
    EXPECT_THAT(text, testing::StartsWith("Time\tFlags\tDevice: Phone 7/Pro\n\t\tSample rate: 0.5s\n1\t"));
    // MatchesRegex has to match the whole text, hence the open pattern at both ends.
    EXPECT_THAT(text, testing::MatchesRegex(".*\n2\t[0-9]+\\.[0-9][0-9]\n.*"));

    // Unloading the sampler takes its dependant first.
    EXPECT_THAT(Run("module.unload fps"),
                ElementsAre("[CMD-IN] module.unload fps", "Unloading module 'fps'", "Unloading module 'fpslog'"));
    EXPECT_FALSE(ModuleManager::GetModule<FPSLog>()->Loaded());
    // Three refusals in one line give three errors: a module command that is turned down does not
    // keep the commands after it from running.
    Run("module.unload fps;module.load;module.load nothing");
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to unload module. Module 'fps' is already unloaded",
                                          "Failed to load module. No module was specified",
                                          "Failed to load module. Unknown module 'nothing'"));
    // Loading again keeps the last file beside the new one.
    Run("module.load fpslog");
    TakeErrors();
    EXPECT_TRUE(std::filesystem::exists(persistentFolder.Path() / "Phone_7_Pro_FPSLog.txt.old"));

    // A file that cannot be made is told of, and the module runs on without one.
    Run("module.unload fpslog");
    // The file goes first because a directory cannot be made where a file stands. The path then
    // becomes a directory with a child in it, which cannot be opened for writing.
    std::filesystem::remove(FPSLog::GetLogPath());
    std::filesystem::create_directories(FPSLog::GetLogPath() / "in the way");
    Run("module.load fpslog");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Could not open the log file")));
    EXPECT_TRUE(ModuleManager::GetModule<FPSLog>()->Loaded());
    // Longer than the 0.5 second sample interval, so a sample reaches the module while it has no
    // file.
    Wait(0.6f);
}

TEST_F(DebuggerTest, TheSamplerCountsRealTimeEvenWhenTheGameStandsStill) {
    FPS& fps = *ModuleManager::GetModule<FPS>();
    std::vector<float> samples;
    fps.Sample.Subscribe(this, [&](float value) { samples.push_back(value); });
    // With the scale at 0 game time stands still, so samples can only come from real time. None is
    // due after 0.4 seconds; after 1.0 second there are two, and the first reads about 30 frames
    // per second, the pace of the simulated loop.
    Time::SetScale(0);
    Wait(0.4f);
    EXPECT_TRUE(samples.empty());
    Wait(0.6f);
    // Restored before the assertions, because a failing ASSERT leaves the test at once and would
    // skip it.
    Time::SetScale(1);
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_NEAR(samples[0], 30, 1);
}

TEST_F(DebuggerTest, TheCounterAndGraphComeAndGoByCommand) {
    // With "show" the command only switches on, so giving it twice still leaves one component.
    // Without an argument it toggles, which here removes the counter again.
    EXPECT_THAT(Run("fps.gui show"), Contains("[CMD-OUT] Quarvel.Vantle.Debugger.Modules.Fps.GUIFPS enabled"));
    Run("fps.gui show");
    EXPECT_EQ(DebuggerRootObject()->GetComponents<GUIFPS>().size(), 1u);
    EXPECT_THAT(Run("fps.gui"), Contains("[CMD-OUT] Quarvel.Vantle.Debugger.Modules.Fps.GUIFPS disabled"));
    EXPECT_FALSE(DebuggerRootObject()->GetComponent<GUIFPS>());

    Run("fps.graph");
    const Ref<GUIFPSGraph> graph = DebuggerRootObject()->GetComponent<GUIFPSGraph>();
    ASSERT_TRUE(graph);
    // New samples go in at the front: after 30 and then 12, index 0 holds 12 and index 1 holds 30,
    // while the maximum stays at 30.
    graph->OnSample(30);
    graph->OnSample(12);
    EXPECT_EQ(graph->Samples()[0], 12);
    EXPECT_EQ(graph->Samples()[1], 30);
    EXPECT_EQ(graph->MaxFrame(), 30);
    // The buttons belong to the sampler and go with it.
    ASSERT_TRUE(CommandPanel::FindGroup("/root/fps"));
    Run("module.unload fps");
    EXPECT_FALSE(CommandPanel::FindGroup("/root/fps"));
}

TEST_F(DebuggerTest, TheConsoleRunsWhatIsTypedAndCompletesWithTab) {
    EXPECT_FALSE(Console()->isVisible());
    Press(Key::F1);
    ASSERT_TRUE(Console()->isVisible());
    EXPECT_TRUE(DebuggerRootObject()->GetComponent<GUIButtons>()->visible());
    // Typed text is taken up by the console during the next frame, so a Step comes before the key
    // that acts on it. "fps.gu" fits a single command and Tab can finish it.
    RawInput::TypeText("fps.gu");
    Step();
    Press(Key::Tab);
    EXPECT_EQ(Console()->Input(), "fps.gui");
    Press(Key::Enter);
    // Enter runs the line and empties the input. Having no argument, fps.gui toggles the counter
    // on, and its component proves that the command ran. Up then fetches the same text back from
    // the history.
    EXPECT_EQ(Console()->Input(), "");
    EXPECT_TRUE(DebuggerRootObject()->GetComponent<GUIFPS>());
    Press(Key::Up);
    EXPECT_EQ(Console()->Input(), "fps.gui");
    EXPECT_GT(ImmediateGui::LastDrawCommandCount(), 0);
    EXPECT_THAT(Run("console.close"), Contains("[CMD-OUT] Closed GUIs"));
    EXPECT_FALSE(Console()->isVisible());
    EXPECT_FALSE(DebuggerRootObject()->GetComponent<GUIButtons>()->visible());
}

/// A command line that only remembers.
struct Recorder : CommandLineBase {
    // Replaces only what happens to an executed text. The history is kept by the base class, so
    // made-up texts can be used without being looked up as commands.
    void OnExecute(const std::string& arguments) override { executed.push_back(arguments); }
    std::vector<std::string> executed;
};

TEST_F(DebuggerTest, TheHistoryKeepsAHundredTextsAndNoRepeats) {
    Recorder line;
    // A new command line can already see texts from earlier tests, so the size is compared with
    // what was there before. With 3 texts the expected size is 4; with 100 it stays 100.
    const std::size_t before = line.History().size();
    line.Execute("a-unique-text");
    // A repeated text is executed again but not stored again, and an empty one is neither executed
    // nor stored. The three calls give two executions and one new entry.
    line.Execute("a-unique-text");
    line.Execute("");
    EXPECT_EQ(line.History().size(), std::min<std::size_t>(before + 1, 100));
    EXPECT_EQ(line.executed.size(), 2u);
    // Of the texts 0 to 149 the last hundred survive, so the oldest one left is 50.
    for (int i = 0; i < 150; ++i) line.Execute("text " + std::to_string(i));
    EXPECT_EQ(line.History().size(), 100u);
    EXPECT_EQ(line.History().front(), "text 50");

    // Index 100 is one past the newest of the hundred entries, the place of the empty input. Down
    // has nowhere to go from there, and Up moves to entry 99, which is text 50 + 99 = 149.
    CommandLineDrawer::State state{.historyIndex = 100};
    CommandLineDrawer::HandleKey(line, Key::Down, state);
    EXPECT_EQ(state.input, "");
    CommandLineDrawer::HandleKey(line, Key::Up, state);
    EXPECT_EQ(state.input, "text 149");
}

TEST_F(DebuggerTest, TabCompletesTheLastCommandOfTheLine) {
    // Completion extends a name as far as all matching names agree. "f" fits fps.gui and fps.graph
    // and grows to their common "fps.g", where "fps.g" itself can gain nothing. Only the part
    // after the last semicolon is completed and the rest is put back unchanged. A space after the
    // semicolon counts as part of the name, so " fps" matches nothing.
    const std::vector<std::string> names = {"fps.gui", "fps.graph", "help"};
    const std::pair<const char*, const char*> cases[] = {
        {"fps.gu", "fps.gui"},      {"fps.g", "fps.g"},     {"f", "fps.g"}, {"help;fps.gu", "help;fps.gui"},
        {"help; fps", "help; fps"}, {"nothing", "nothing"}, {"he", "help"},
    };
    for (const auto& [line, completed] : cases) EXPECT_EQ(CommandLineDrawer::Complete(names, line), completed) << line;
}

TEST_F(DebuggerTest, APanelButtonThatRemovesItsOwnGroupLeavesThePanelOnTheRoot) {
    // The button stores the command as text, so it can be registered before the command exists.
    // Its path creates the group "Gone", which disappears again with its only button.
    CommandPanel::RegisterButton("Gone/Once", "t.remove");
    CLI::RegisterCommand("t.remove", [](const std::vector<std::string>&) {
        CommandPanel::UnregisterButton("Gone/Once");
        return std::string();
    });
    EXPECT_FALSE(CommandPanel::FindGroup("/root/Gone") == nullptr);
    CLI::Execute("t.remove");
    EXPECT_EQ(CommandPanel::FindGroup("/root/Gone"), nullptr);
    const Ref<GUIButtons> buttons = DebuggerRootObject()->GetComponent<GUIButtons>();
    buttons->Show();
    Step();
    // The panel opens after its group has gone and has to show a group that exists, so it stands
    // on the root.
    EXPECT_EQ(buttons->GroupPath(), "/root");
    // The command registry outlives the test, and the handler should not stay behind in it.
    CLI::UnregisterCommand("t.remove");
}

TEST_F(DebuggerTest, FourCornersOrTheBottomRightHeldForTwoSecondsOpenTheWindows) {
    const Vec2 size = Screen::Size();
    // Finger positions count from the bottom left, so 0.9 across and 0.1 up lies in the bottom
    // right corner. The hold is checked on both sides of two seconds, at 1.9 and at 2.1.
    RawInput::SetFinger(3, {0.9f * size.x, 0.1f * size.y}, true);
    Wait(1.9f);
    EXPECT_FALSE(Console()->isVisible());
    Wait(0.2f);
    EXPECT_TRUE(Console()->isVisible());
    // Holding on for more than another two seconds must not toggle the windows shut: one touch
    // acts once.
    Wait(2.5f);
    EXPECT_TRUE(Console()->isVisible());
    RawInput::SetFinger(3, {0.9f * size.x, 0.1f * size.y}, false);
    Step(2);
    // With no finger down, asking for no corners at all holds true.
    EXPECT_TRUE(GUIInput::GetCornerTouch(Corners::None));
}

TEST_F(DebuggerTest, HexColoursReadTheirDigitsAndNothingBeyond) {
    // Each pair of digits gives one channel: 89 is 137, AF is 175 and FF is 255. Alpha is 1 when
    // the text has no digits for it.
    EXPECT_EQ(ColorConverter::HexToRGB("89AFFF"), Color(137.0f / 255, 175.0f / 255, 1, 1));
    EXPECT_EQ(ColorConverter::HexToRGB("89afff"), ColorConverter::HexToRGB("89AFFF"));
    // A lone seventh digit is not enough for alpha, which stays at 1. For red a lone digit counts
    // as the high one, so "F" gives 15 * 16 = 240.
    EXPECT_EQ(ColorConverter::HexToRGB("89AFFF8").a, 1);
    EXPECT_EQ(ColorConverter::HexToRGB("F"), Color(240.0f / 255, 0, 0, 1));
    EXPECT_EQ(ColorConverter::HexToRGB("FF00FF80").a, 128.0f / 255);
    // GetHex writes a single digit, so 15 is the last value with a text. HexToInt turns down a
    // lower-case 'a' with -1, although HexToRGB reads both cases.
    EXPECT_EQ(ColorConverter::GetHex(15), "F");
    EXPECT_EQ(ColorConverter::GetHex(16), "");
    EXPECT_EQ(ColorConverter::HexToInt('a'), -1);
    EXPECT_EQ(ColorConverter::RGBToHex({1, 0, 0, 1}), "FF0000FF");
}

TEST_F(DebuggerTest, TheConsoleKeepsTheNewestThousandEvents) {
    Quarvel::Vantle::Debugger::Console& console = Console()->GetConsole();
    EXPECT_EQ(console.Events().front().Message(), "VantleConsoleAppender attached");
    // A thousand new events fill the console exactly and push out the attachment message, so the
    // oldest one left is "0".
    for (int i = 0; i < 1000; ++i) console.Log(std::to_string(i));
    EXPECT_EQ(console.Events().size(), 1000u);
    EXPECT_EQ(console.Events().front().Message(), "0");
    // Toggling a type hides that type alone; Local events are still shown.
    console.Toggle(ConsoleEventType::Warning);
    EXPECT_FALSE(console.Shows(ConsoleEventType::Warning));
    EXPECT_TRUE(console.Shows(ConsoleEventType::Local));
    EXPECT_EQ(VantleConsoleAppender::MapEventType(2), ConsoleEventType::Warning);
    // A number that belongs to no event type maps to None.
    EXPECT_EQ(VantleConsoleAppender::MapEventType(9), ConsoleEventType::None);
    EXPECT_EQ(ConsoleEventTypeExtenstions::GetPrefix(ConsoleEventType::Info), "");
    // Control and L clear it.
    Console()->Show();
    // Control stays down through both frames of the press, so the frame in which L goes down sees
    // the two keys together.
    RawInput::SetKey(Key::LeftControl, true);
    Press(Key::L);
    RawInput::SetKey(Key::LeftControl, false);
    Step();
    EXPECT_TRUE(console.Events().empty());
}

TEST_F(DebuggerTest, OnlyTheRowsNearTheVisiblePartAreDrawnAndTheOthersLoseTheirStackTraces) {
    Quarvel::Vantle::Debugger::Console& console = Console()->GetConsole();
    console.Clear();
    for (int i = 0; i < 300; ++i) {
        ConsoleEvent event(fmt::format("failure {}\nin detail", i), "at somewhere", ConsoleEventType::Error);
        // The flag doubles as a marker: a drawn row keeps it and a skipped row loses it, which
        // tells the test which of the 300 rows were drawn.
        event.SetShowStackTrace(true);
        console.Log(event);
    }
    Console()->Show();
    Step();
    // The first pass, at the top, draws only the first rows: the rest lose their traces.
    EXPECT_TRUE(console.Events().front().ShowStackTrace());
    EXPECT_FALSE(console.Events().back().ShowStackTrace());
    EXPECT_LT(std::ranges::count_if(console.Events(), [](const ConsoleEvent& event) { return event.ShowStackTrace(); }),
              60);
    // Snapped to the latest row, once the list has its height, the first rows lie far above the window and the last
    // ones are drawn.
    Step();
    Step();
    // The first pass took the flag from the last row, so it is set again. That it survives the
    // next frame shows that the row is now among those drawn.
    console.Events().back().SetShowStackTrace(true);
    Step();
    EXPECT_FALSE(console.Events().front().ShowStackTrace());
    EXPECT_TRUE(console.Events().back().ShowStackTrace());
}

TEST_F(DebuggerTest, TheFrameRateAndBuildCommandsAnswer) {
    Run("Application.targetframerate 30");
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    // The engine takes 0 as no limit of its own.
    EXPECT_THAT(Run("application.targetframerate x"), Contains("[CMD-OUT] Set target framerate to 0."));
    // The argument "x" does not parse and is read as 0, for which the engine reports 60.
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    Run("Application.targetframerate 60");
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_THAT(Run("application.loadlevel"), Contains("[CMD-OUT] A scene to load is needed"));
    EXPECT_THAT(Run("app.AppBuildConfiguration"), Contains("[CMD-OUT] AppBuildConfiguration -> Debug"));
    EXPECT_THAT(Run("app.id"), Contains(HasSubstr("[CMD-OUT] AppId -> ")));
    ASSERT_TRUE(CommandPanel::FindGroup("/root/App/Android"));
    // The "Unlock" button sends the command without a rate.
    EXPECT_THAT(CommandPanel::FindGroup("/root/Application/Framerate")->Commands(),
                Contains(std::pair<std::string, std::string>("Unlock", "Application.targetframerate")));
}

/// Counts the presses of the back button that reach the game.
class BackCounter : public Component {
public:
    static void Describe(TypeBuilder<BackCounter>&) {}
    int backs = 0;

private:
    // Adds one for each frame in which the back button counts as pressed.
    void OnFrame() override { backs += Input::BackPressed(); }
};
REGISTER_TYPE(BackCounter, Component);

TEST_F(DebuggerTest, ACommandThatFailsSaysSoInTheConsoleAndTheGameGoesOn) {
    Press(Key::F1);
    ASSERT_TRUE(Console()->isVisible());
    // The build has no game key: both read it first.
    for (const std::string command : {"app.game.build.Id", "app.game.info.scene.load.Id"}) {
        SCOPED_TRACE(command);
        lines.clear();
        // A second, working command follows the failing one in the same line, so the test can see
        // whether the rest is dropped.
        RawInput::TypeText(command + ";app.id");
        Step();
        Press(Key::Enter);
        Step();
        const ConsoleEvent& said = Console()->GetConsole().Events().back();
        EXPECT_EQ(said.Type(), ConsoleEventType::Error);
        // The message names the command in lower case, whatever was typed.
        EXPECT_THAT(said.Message(), HasSubstr(Strings::ToLower(command)));
        EXPECT_THAT(said.Message(), HasSubstr("client.vantle.app.game.build.Id] was not found"));
        EXPECT_THAT(lines, Not(Contains(HasSubstr("AppId -> ")))) << "the rest of a failed line is not run";
        // Draining the one error here lets the next round, and the end of the test, start clean.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed")));
    }
    EXPECT_TRUE(Console()->isVisible());
    lines.clear();
    // The command that was dropped above is run on its own, which shows that the console still
    // works after the failures.
    RawInput::TypeText("app.id");
    Step();
    Press(Key::Enter);
    EXPECT_THAT(lines, Contains(HasSubstr("[CMD-OUT] AppId -> ")));
}

TEST_F(DebuggerTest, EscapeInTheConsoleDoesNotReachTheGame) {
    const Ref<BackCounter> game = Spawn<BackCounter>();
    Press(Key::F1);
    RawInput::TypeText("fps");
    Step();
    // The Escape key is also the back button. While the console is open the key empties the input
    // and is kept from the game.
    Press(Key::Escape);
    EXPECT_EQ(Console()->Input(), "");
    EXPECT_EQ(game->backs, 0);

    // The counterpart: with the windows closed the same key is counted once, so the zero above is
    // due to the console and not to a counter that misses keys.
    Run("console.close");
    Step();
    Press(Key::Escape);
    EXPECT_EQ(game->backs, 1);
}

TEST_F(DebuggerTest, TheVersionLabelTogglesByCommandAndStaysAlone) {
    using Quarvel::Vantle::BuildTools::UIVersion;
    UIVersion* label = UIVersion::Instance();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Label(), BuildInfo::AppFullLabel());
    EXPECT_THAT(Run("app.gui.version on"), Contains("[CMD-OUT] UIVersion GUI is now enabled"));
    // Only the first argument counts; the "off" behind it is ignored.
    EXPECT_THAT(Run("app.gui.version on off"), Contains("[CMD-OUT] UIVersion GUI is now enabled"));
    EXPECT_THAT(Run("app.gui.version"), Contains("[CMD-OUT] UIVersion GUI is now disabled"));
    EXPECT_FALSE(label->IsEnabled());
    // The label is already off, so "off" changes nothing and the toggle after it switches the
    // label on.
    EXPECT_THAT(Run("app.gui.version off;app.gui.version"), Contains("[CMD-OUT] UIVersion GUI is now enabled"));
    // A second label removes itself within a frame. Its Ref then tests false, and the first label
    // stays the instance.
    const Ref<UIVersion> second = SceneObject::Create("Another")->AddComponent<UIVersion>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(UIVersion::Instance(), label);
    ASSERT_TRUE(CommandPanel::FindGroup("/root/App/GUI/Version"));
}

TEST_F(DebuggerTest, TheContentLogLevelCommandAnswersWithTheLevelAsked) {
    using Quarvel::ContentManager::ContentManager;
    ContentManager::Instance();
    EXPECT_THAT(Run("contentmanager.setloglevel level=2"),
                Contains("[CMD-OUT] ContentManager log level set to [Debug]"));
    EXPECT_EQ(ContentManager::GetLogLevel(), Quarvel::ContentManager::LogLevel::None);
    // A level that is not a number is answered as All. An option without its value fails in the
    // parser, whose message comes back as the answer of the command.
    EXPECT_THAT(Run("contentmanager.setloglevel level=x"), Contains("[CMD-OUT] ContentManager log level set to [All]"));
    TakeErrors();
    EXPECT_THAT(Run("contentmanager.setloglevel level"),
                Contains(HasSubstr("[CMD-OUT] CMD ParseError=[***** There were errors while parsing *****")));
    EXPECT_THAT(CommandPanel::FindGroup("/root/ContentManager/Logging")->Commands(),
                Contains(std::pair<std::string, std::string>("None", "contentmanager.setloglevel level=5")));
}

TEST_F(DebuggerTest, TheConsolesOwnCommandsComeOnlyWithTheObjectLevelRegistration) {
    EXPECT_FALSE(CLI::IsRegistered("console.clear"));
    // These commands act on one particular console and exist only while that object is registered,
    // so the plain pointer is taken out of the Ref and handed over.
    RegisterObjectCLICommands(Console().operator->());
    EXPECT_THAT(Run("console.clear"), Contains("[CMD-OUT] Cleared console GUI"));
    EXPECT_TRUE(Console()->GetConsole().Events().empty());
    EXPECT_THAT(Run("Console.WrapContent false"), Contains("[CMD-OUT] Toggled 'WrapContent' to False"));
    EXPECT_FALSE(Console()->WrapContent());
    Run("toggle.warning");
    EXPECT_FALSE(Console()->GetConsole().Shows(ConsoleEventType::Warning));
    // Without this the registry would keep commands bound to a console that goes away with the
    // world.
    UnregisterObjectCLICommands(Console().operator->());
    EXPECT_FALSE(CLI::IsRegistered("toggle.info"));
}

TEST_F(DebuggerTest, TheKeyFourHoldsTheFingersThatOpenTheDebugMenu) {
    const Ref<DebugMenu> menu = Spawn<DebugMenu>("DebugMenu");
    // One key stands for the four fingers, which must be held for two seconds: 1.5 is too short
    // and 2.2 is enough. Showing the menu stops game time, and hiding it sets the scale back to 1.
    RawInput::SetKey(Key::Digit4, true);
    Wait(1.5f);
    EXPECT_FALSE(menu->IsShown());
    Wait(0.7f);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(Time::Scale(), 0);
    RawInput::SetKey(Key::Digit4, false);
    menu->Show(false);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DebuggerTest, ANotificationDelayThatIsNotANumberSchedulesNothing) {
    const Ref<DebugMenu> menu = Spawn<DebugMenu>("DebugMenu");
    // The delay is kept as text, so it is parsed only when the notification is requested. A failed
    // parse logs an error and nothing reaches the device.
    menu->_localNotificationDelay = "soon";
    menu->TestLocalNotification();
    EXPECT_TRUE(RecordingDevice::Current().notifications.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre("[DebugMenu] The delay 'soon' is not a whole number of seconds"));
}

// Built on WorldTest directly, because the constructor of DebuggerTest would already have
// installed a Debug build's debugger.
class ProductionDebuggerTest : public WorldTest {};

TEST_F(ProductionDebuggerTest, AProductionBuildKeepsNoDebugger) {
    BuildInfo::UpdateData(R"({"client.vantle.app.BuildConfiguration": "Release"})");
    ASSERT_TRUE(GameConstants::IsProduction());
    InstallDebugger();
    Quarvel::ContentManager::ContentManager::Instance();
    Step();
    EXPECT_EQ(DebuggerRootObject(), nullptr);
    EXPECT_EQ(Debugger::Instance(), nullptr);
    // Inactive objects are searched too, so a console that was merely hidden would still be found.
    EXPECT_TRUE(FindComponents<GUIConsole>(Search::IncludeInactive).empty());
    EXPECT_EQ(Quarvel::Vantle::BuildTools::UIVersion::Instance(), nullptr);
    // The menu takes itself off at the end of the frame it wakes in.
    const Ref<DebugMenu> menu = Spawn<DebugMenu>("DebugMenu");
    Step();
    EXPECT_FALSE(menu);
    EXPECT_TRUE(FindComponents<Quarvel::ContentManager::UIAssetBundleDebug>(Search::IncludeInactive).empty());
    // A debug object of a scene is hidden.
    const Ref<SceneObject> button = SceneObject::Create("Debug button");
    // The component hides the object its field points to, and does so within the first frame.
    SceneObject::Create("Hider")->AddComponent<DebugUI>()->debugObject = button;
    Step();
    EXPECT_FALSE(button->IsActiveSelf());
}

}  // namespace
