/*
 * Checks the debug console: cutting a typed line into commands, registering and running them,
 * parsing their arguments, and the commands and buttons built on top. The command table and the
 * button panel are reached through static calls and so are shared between tests, which is why the
 * fixture records what it registers and takes it out again. Most tests execute a line and then
 * compare the information lines and warnings that it logged. The argument parser is also tested
 * alone, with word lists whose first entry is the command itself.
 */
#include "core/console/ArgumentParser.h"
#include "core/console/CLI.h"
#include "core/console/CLIAttributes.h"
#include "core/console/CommandPanel.h"
#include "engine/base/Log.h"
#include "support/WorldTest.h"

namespace {

using namespace Quarvel::Vantle::Debugger;
using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the information lines of the log, and removes the commands it registered.
class ConsoleTest : public WorldTest {
protected:
    ConsoleTest() {
        Log::OnLine.Subscribe(this, [this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Info) lines.push_back(line);
        });
    }
    ~ConsoleTest() override {
        // Some tests remove commands themselves, and unregistering an unknown name logs a warning,
        // so each name is checked first.
        for (const std::string& name : registered)
            if (CLI::IsRegistered(name)) CLI::UnregisterCommand(name);
    }
    void Register(const std::string& name, CLI::CommandDelegate function, const std::string& help = "") {
        // Registers the fixture as owner, which lets a test remove all its commands at once. Names
        // are recorded in lower case, the form in which the console keeps them.
        CLI::RegisterCommand(name, std::move(function), help, this);
        registered.push_back(Strings::ToLower(name));
    }
    // Empties the store as it returns it, so each expectation sees only the lines logged since the
    // last call.
    std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::vector<std::string> registered;
};

TEST_F(ConsoleTest, ALineIsCutIntoPiecesAndWordsAsTyped) {
    std::vector<std::vector<std::string>> calls;
    Register("t.echo", [&](const std::vector<std::string>& argv) {
        calls.push_back(argv);
        return std::string("one\n\ntwo");
    });
    // Pieces end at semicolons and empty ones are skipped without a log line. Words are cut at
    // single spaces, so the double space and the trailing one each give an empty word. Only the
    // command name is lowered; "A" keeps its case.
    CLI::Execute("T.Echo A  b ;t.echo;;");
    EXPECT_THAT(calls, ElementsAre(ElementsAre("t.echo", "A", "", "b", ""), ElementsAre("t.echo")));
    EXPECT_THAT(TakeLines(), ElementsAre("[CMD-IN] T.Echo A  b ", "[CMD-OUT] one", "[CMD-OUT] ", "[CMD-OUT] two",
                                         "[CMD-IN] t.echo", "[CMD-OUT] one", "[CMD-OUT] ", "[CMD-OUT] two"));
    CLI::Execute(";;;");
    EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(ConsoleTest, AnUnknownPieceWarnsAndTheRestStillRuns) {
    int runs = 0;
    Register("t.count", [&](const std::vector<std::string>&) { return std::to_string(++runs); });
    // The second piece begins with a space, so its first word, the command name, is empty. It
    // gives the warning, and the other two pieces run.
    CLI::Execute("t.count; t.count;t.count");
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(TakeWarnings(), ElementsAre("The command '' has not been registered"));
}

TEST_F(ConsoleTest, HelpAfterANameShowsItsHelpInsteadOfRunningIt) {
    int runs = 0;
    Register(
        "t.helped", [&](const std::vector<std::string>&) { return std::to_string(++runs); }, "First\nSecond");
    // Only "help" in lower case is special; "Help" is an ordinary argument and the command runs.
    CLI::Execute("t.helped help");
    CLI::Execute("t.helped Help");
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(TakeLines(),
                ElementsAre("[CMD-IN] t.helped help", "Help for 't.helped' command \n\n\tFirst\n\tSecond\n",
                            "[CMD-IN] t.helped Help", "[CMD-OUT] 1"));
}

TEST_F(ConsoleTest, RegisteringInAnotherCaseReplacesAndUnregisteringIgnoresCase) {
    Register("t.Twice", [](const std::vector<std::string>&) { return std::string("first"); });
    Register("T.TWICE", [](const std::vector<std::string>&) { return std::string("second"); });
    EXPECT_THAT(TakeWarnings(), ElementsAre("There is already a command 't.twice' registered. Updating it."));
    // Both spellings share one entry, so the second registration replaced the first and did not
    // add to it.
    EXPECT_EQ(std::ranges::count(CLI::Commands(), "t.twice"), 1);
    CLI::Execute("t.twice");
    EXPECT_EQ(TakeLines().back(), "[CMD-OUT] second");
    CLI::UnregisterCommand("T.TWICE");
    EXPECT_FALSE(CLI::IsRegistered("t.twice"));
    CLI::UnregisterCommand("t.twice");
    CLI::RegisterCommand("", {});
    EXPECT_THAT(TakeWarnings(), ElementsAre("There was no command 't.twice' registered, could not unregister",
                                            "Attempting to register a NULL command"));
}

TEST_F(ConsoleTest, AnOwnersCommandsGoTogether) {
    Register("t.a", {});
    Register("t.b", {});
    CLI::RegisterCommand("t.free", {});
    // Registered without an owner, so it survives the removal below; it is noted by hand for the
    // destructor to remove.
    registered.push_back("t.free");
    CLI::UnregisterObjectCommands(this);
    EXPECT_FALSE(CLI::IsRegistered("t.a"));
    EXPECT_FALSE(CLI::IsRegistered("t.b"));
    EXPECT_TRUE(CLI::IsRegistered("t.free"));
}

TEST_F(ConsoleTest, ACommandMayUnregisterItselfWhileItRuns) {
    // The function removes its own entry and then still builds its result, so the console must
    // keep the function alive until the call returns. The second piece is looked up only
    // afterwards and no longer finds it.
    Register("t.once", [](const std::vector<std::string>&) {
        CLI::UnregisterCommand("t.once");
        return std::string("gone");
    });
    CLI::Execute("t.once;t.once");
    EXPECT_EQ(TakeLines()[1], "[CMD-OUT] gone");
    EXPECT_THAT(TakeWarnings(), ElementsAre("The command 't.once' has not been registered"));
}

TEST_F(ConsoleTest, HelpListsSortedNamesWithDotsUpToThirtyCharacters) {
    Register("t.zz", {}, "Last one\nmore");
    Register("t.aa", {});
    Register("t.a-name-that-is-very-long-indeed", {}, "Long");
    // The second word is a prefix that filters the names. Only the first line of a help text is
    // listed, a command without help gets no dots, and a name that is already over thirty
    // characters gets none either. A hyphen sorts before letters, so the long name comes first.
    CLI::CommandHelp({"help", "t."});
    EXPECT_THAT(TakeLines(),
                ElementsAre("[CMD-OUT] Listing commands.", "[CMD-OUT]   t.a-name-that-is-very-long-indeed  Long",
                            "[CMD-OUT]   t.aa", "[CMD-OUT]   t.zz ......................... Last one"));
    CLI::CommandHelp({"help", "nothing-begins-so"});
    EXPECT_THAT(TakeLines(), ElementsAre("[CMD-OUT] Listing commands."));
}

TEST_F(ConsoleTest, FlagsAndArgumentsAreNamedExactly) {
    ArgumentParser parser;
    parser.AddFlag("on");
    parser.AddFlag("off");
    parser.AddArgument("level");
    // "On" differs in case and "on=1" carries a value, so neither sets the flag. Words that match
    // nothing are ignored and do not fail the parse.
    EXPECT_TRUE(parser.ParseArgs({"cmd", "On", "on=1", "level=3", "x"}));
    EXPECT_FALSE(parser.GetFlag("on"));
    EXPECT_FALSE(parser.GetFlag("On"));
    EXPECT_EQ(parser.GetVal<int>("level"), 3);
    // An undeclared name gives an empty text, while a declared argument that was not passed gives
    // nullopt, as the bare parser shows below.
    EXPECT_EQ(parser.GetVal("undeclared"), "");
    // An argument without a value and one with two equals signs are both errors, yet parsing goes
    // on and the flag after them is set.
    EXPECT_FALSE(parser.ParseArgs({"cmd", "level", "level=1=2", "on"}));
    EXPECT_TRUE(parser.GetFlag("on"));
    EXPECT_EQ(parser.ParseError(),
              "***** There were errors while parsing *****\n"
              "Invalid input for parameter 'level'Invalid input for parameter 'level'");
    EXPECT_THROW(parser.AddFlag("on"), std::invalid_argument);

    ArgumentParser bare;
    bare.AddArgument("level");
    EXPECT_TRUE(bare.ParseArgs({"cmd"}));
    EXPECT_EQ(bare.GetVal("level"), std::nullopt);
    EXPECT_EQ(bare.GetVal<int>("level"), 0);
    int level = 7;
    EXPECT_FALSE(bare.TryGetVal("level", level));
    // A failed read still overwrites the variable, here 7 with 0, so callers cannot keep a default
    // in it.
    EXPECT_EQ(level, 0);
}

TEST_F(ConsoleTest, TypedValuesByPositionGatherTheirErrors) {
    ArgumentParser parser;
    parser.ParseArgs({"cmd", "x", "", " 12 ", "1,2", "1,x,3", "TRUE", "1,000.5"});
    int number = 0;
    EXPECT_FALSE(parser.TryGetValAt(1, number));
    EXPECT_EQ(parser.ParseError(),
              "***** There were errors while parsing *****\n\nArgument 'x' could not be parsed as "
              "'int'.");
    ArgumentParser fresh;
    fresh.ParseArgs({"cmd", "x", "", " 12 ", "1,2", "1,x,3", "TRUE", "1,000.5"});
    // An empty word counts as a valid zero, not as an error, and spaces around a number are
    // ignored.
    EXPECT_TRUE(fresh.TryGetValAt(2, number));
    EXPECT_EQ(number, 0);
    EXPECT_EQ(fresh.GetValAt<int>(3), 12);
    EXPECT_EQ(fresh.GetValAt<bool>(6), true);
    // The comma is read as a thousands separator here, whereas for vectors it separates the
    // components.
    EXPECT_EQ(fresh.GetValAt<double>(7), 1000.5);
    EXPECT_EQ(fresh.GetValAt<glm::vec3>(4), glm::vec3(0));
    EXPECT_EQ(fresh.GetValAt<glm::vec3>(5), glm::vec3(0));
    // Failed conversions return zero and add one message each. Reading the messages clears them,
    // which is why the next report holds only the error for position 50.
    EXPECT_EQ(fresh.ParseError(),
              "***** There were errors while parsing *****\n"
              "\nArgument '1,2' could not be parsed as 'Vector3' because it has an invalid amount of parameters"
              "\nArgument '1,x,3' could not be parsed as 'Vector3' because value 'x' could not be parsed as float.");
    // The same word that had too few parts for three components is right for two.
    EXPECT_EQ(fresh.GetValAt<glm::vec2>(4), glm::vec2(1, 2));
    EXPECT_EQ(fresh.GetValAt<int>(50), 0);
    EXPECT_EQ(fresh.ParseError(),
              "***** There were errors while parsing *****\nCould not retrieve argument at position 50");

    ArgumentParser alone;
    alone.ParseArgs({"cmd"});
    EXPECT_FALSE(alone.TryGetValAt(1, number));
    EXPECT_EQ(alone.ParseError(), "***** There were errors while parsing *****\n");
}

bool flag = false;
int count = 4;
// The getter and setter work on the variables above, so a change made through a command lasts
// beyond the test that made it.
const CLIPropertyAccess<bool> flagAccess{"Flag", "bool", [] { return flag; }, [](bool v) { flag = v; }};
const CLIPropertyAccess<int> countAccess{"Count", "int", [] { return count; }, [](int v) { count = v; }};

TEST_F(ConsoleTest, PropertyCommandsGetSetAndToggle) {
    const CLIPropertyAttribute flagCommands("t.flag", "t.flag.set", "", "", flagAccess);
    const CLIPropertyAttribute countCommands("t.count", "t.count.set", "", "Sets it", countAccess);
    flagCommands.Register(this);
    countCommands.Register(this);
    registered = {"t.flag", "t.flag.set", "t.count", "t.count.set"};
    // The flag starts false. The first call sets it to true and the next two, without an argument,
    // flip it to false and back to true; the one with a trailing space passes an empty word and
    // ends at false.
    CLI::Execute("t.flag.set true;t.flag.set;t.flag.set;t.flag.set ;t.flag");
    // 1.5 is not an int, so the first call is refused and leaves the value alone; 9 is then stored
    // and read back.
    CLI::Execute("t.count.set 1.5;t.count.set 9;t.count");
    std::vector<std::string> out;
    // Keeps only output lines and drops the ten characters of "[CMD-OUT] ".
    for (const std::string& line : TakeLines())
        if (line.starts_with("[CMD-OUT]")) out.push_back(line.substr(10));
    EXPECT_THAT(out, ElementsAre("Toggled 'Flag' to True", "Toggled 'Flag' to False", "Toggled 'Flag' to True",
                                 "Toggled 'Flag' to False", "Flag -> False", "Argument at pos 1 is not a int.",
                                 "Set value of 'Count' to '9'", "Count -> 9"));
    // The getter was given no help text, so a generated one is listed.
    CLI::CommandHelp({"help", "t.count"});
    EXPECT_THAT(TakeLines(), testing::Contains(testing::HasSubstr("Prints out the value of Count")));
}

TEST_F(ConsoleTest, RefusedPropertyCommandsRegisterNothing) {
    const CLIPropertyAttribute same("t.same", "t.same", "", "", countAccess);
    const CLIPropertyAccess<glm::vec2> vector{"Where", "Vec2", [] { return glm::vec2(0); }, [](glm::vec2) {}};
    const CLIPropertyAttribute unsupported("t.where", "t.where.set", "", "", vector);
    const CLISetPropertyAttribute unreadable("t.count.only", "", CLIPropertyAccess<int>{"Count", "Int", {}, {}});
    // Equal names refuse both commands. An unsupported type refuses only the setter, so "t.where"
    // is left to be cleaned up, and a property without a setter function gets no command.
    same.Register(this);
    unsupported.Register(this);
    unreadable.Register(this);
    registered = {"t.where"};
    EXPECT_FALSE(CLI::IsRegistered("t.same"));
    EXPECT_FALSE(CLI::IsRegistered("t.where.set"));
    EXPECT_TRUE(CLI::IsRegistered("t.where"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[CLI] A command cannot have the same invocation for the get and set "
                                          "commands. SKIPPING",
                                          "[CLI] Type 'Vec2' setter not supported by auto-commands.",
                                          "[CLI] Property 'Count' cannot be written to"));
}

TEST_F(ConsoleTest, PanelButtonsMakeAndRemoveGroups) {
    CommandPanel::RegisterButton("T/Framerate/Set to 30", "a");
    // The same label again replaces the command "a" with "b" and warns; the group keeps a single
    // entry.
    CommandPanel::RegisterButton("T/Framerate/Set to 30", "b");
    CommandPanel::RegisterButton("T/Top", "c");
    // The path starts at "/root", which is not part of the label given when registering.
    CommandPanel::Group* group = CommandPanel::FindGroup("/root/T/Framerate");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->path(), "/root/T/Framerate");
    EXPECT_THAT(group->Commands(), ElementsAre(std::pair<std::string, std::string>("Set to 30", "b")));
    EXPECT_THAT(TakeWarnings(), ElementsAre("There is already a alias 'Set to 30' registered. Updating it."));

    CommandPanel::UnregisterButton("T/Nothing/x");
    EXPECT_THAT(TakeWarnings(), ElementsAre("There was no alias 'T/Nothing/x' registered, could not unregister."));
    // The last label of a group that still holds subgroups takes them along.
    CommandPanel::UnregisterButton("T/Top");
    // "Top" was the only label directly in T, so Framerate went with it. The pointer taken above
    // must not be used from here on.
    EXPECT_EQ(CommandPanel::FindGroup("/root/T"), nullptr);
    EXPECT_EQ(CommandPanel::FindGroup("/root/T/Framerate"), nullptr);
}

}  // namespace
