/*
 * Checks the baker from end to end: each test writes sources to a temporary folder, bakes them,
 * and reads the outcome from the data files, bundles, resources, pages or the report. The tests
 * cover the form of the output, what is baked again after a change, and how bad sources are
 * refused. A bake restarts the world on the new data, so bundles are opened and resources loaded
 * after it. A step registered here, for `.joined` sources, gives the tests a source that depends
 * on others.
 */
#include "bake/BakeTest.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Resources.h"
#include "engine/io/Digest.h"
#include "engine/io/File.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The layout goes in as raw JSON and should have two rows to match the two of `spawners`. The
// delimiter `j` is needed because the `)"` in `Red(20)"` would end a plain raw string.
std::string Level(std::string_view layout) {
    return fmt::format(R"j({{"maxColors": 5, "avatar": "Odrey", "win": "Red(20)", "lose": "Moves(9)", "specials": "",
        "layout": {}, "spawners": ["#,#", "0,0"], "eligibleSpawners": ["0,0", "0,0"]}})j",
                       layout);
}

Json DataFile(const std::string& name) { return Json::Parse(File::Read(Paths::Streaming() / "data" / name)); }

std::shared_ptr<AssetBundle> OpenBundle(const std::string& name) {
    return AssetBundle::Open(Paths::Streaming() / "bundle" / name);
}

// Asking for the pieces through `Others` ties this source to them: a piece that is added later
// makes it bake again. Its own text is not used.
BakedAssets JoinPieces(const Source& source) {
    std::string joined;
    for (const SourceFile& piece : source.Others(".piece.txt")) joined += piece.text;
    return {{"text", source.name, joined}};
}

// Being at namespace scope, it is constructed before the tests run, so the step is there for the
// first bake.
const RegisterStep pieces({.suffix = ".joined", .bake = JoinPieces});

TEST_F(BakeTest, TablesHoldTextsAndRecordsKeepTheirTypes) {
    Write("tables/general/b.json", R"([{"id": "B", "value": ["x", 1]}, {"id": "C", "value": true}])");
    Write("tables/general/a.json", R"([{"id": "A", "value": 0.1}])");
    Write("tables/offers.json", "[]");
    Write("tables/rewards/1.json", R"({"levelRewards": [{"level": 1}]})");
    Write("tables/rewards/2.json", R"({"levelRewards": [{"level": 2}]})");
    BakeCleanly();
    // The files of a folder join in the order of their names, although `b.json` was written first.
    // The values turn into text: 0.1 to "0.1", the array to its own JSON, true to "TRUE".
    EXPECT_EQ(DataFile("general.json").Dump(),
              R"({"general":[{"id":"A","value":"0.1"},{"id":"B","value":"[\"x\",1]"},{"id":"C","value":"TRUE"}]})");
    EXPECT_EQ(DataFile("offers.json").Dump(), R"({"offers":[]})");
    // A source that is an object keeps its own list name, so the rows join under `levelRewards`
    // and not under the folder's name, and their numbers stay numbers.
    EXPECT_EQ(DataFile("rewards.json").Dump(), R"({"levelRewards":[{"level":1},{"level":2}]})");
}

// These values sit at the edge of what is refused: a time too large for 32 signed bits, a fraction
// of an hour, an event that starts and ends on the same day, prices of 0, and a whole number given
// as text.
TEST_F(BakeTest, SoundValuesPassTheTablesChecksAsTheyStand) {
    Write("tables/endOfContentConfiguration.json",
          R"([{"id": "EOC_END_TIME_EPOCH_SECONDS_1", "value": 4102444800}, {"id": "EOC_MAX_TIME_TO_DISPLAY_HOURS",
               "value": 1.5}])");
    Write("tables/eventCalendar.json", R"([{"ID": "a", "teaserTime": "2099-12-30", "startTime": "2100-01-01",
        "warningTime": "2100-01-12", "endTime": "2100-01-01"}])");
    Write("tables/outOfMovesPrices.json", R"([{"hardCurrencyPrice": 0, "bonusMoves": 0, "powerup1": "2"}])");
    BakeCleanly();
    EXPECT_EQ(DataFile("endOfContentConfiguration.json").Dump(),
              R"({"endOfContentConfiguration":[{"id":"EOC_END_TIME_EPOCH_SECONDS_1","value":"4102444800"},)"
              R"({"id":"EOC_MAX_TIME_TO_DISPLAY_HOURS","value":"1.5"}]})");
}

TEST_F(BakeTest, OnlyTheMainLevelTableStartsWithAnUnusedRow) {
    Write("levels/001.json", Level(R"(["1,702", "8,1"])"));
    Write("levels/challenge/001.json", Level(R"(["1,1", "1,1"])"));
    BakeCleanly();
    const Json rows = DataFile("levels.json")["levels"];
    // One level gives two rows, as the main table begins with a filler for level 0. Level 1 then
    // sits at index 1.
    ASSERT_EQ(rows.Size(), 2u);
    EXPECT_EQ(rows[0]["level"], "0");
    EXPECT_EQ(rows[1]["level"], "1");
    EXPECT_EQ(rows[1]["oldLevel"], "1");
    // The rows of the layout are joined with semicolons into one text.
    EXPECT_EQ(rows[1]["layout"], "1,702;8,1");
    EXPECT_EQ(rows[1]["maxColors"], "5");
    // The challenge table has no filler, so its one level is its one row.
    EXPECT_EQ(DataFile("challenge.json")["challenge"].Size(), 1u);
}

TEST_F(BakeTest, TextFilesBecomeOneResourceWithoutTheirComments) {
    Write("text/en/a.txt", "# Title [[screen]]\nPLAY [[Play #1]]\nSTORY[[Two\nlines]]");
    Write("text/en/b.txt", "EMPTY  [[]]\n");
    Write("resources/BuildInfo.json.txt", "{}");
    BakeCleanly();
    // A `#` starts a comment outside the brackets, which swallows even `[[screen]]`, but inside
    // them it is text, as is a line break. Whatever space stood between key and text, none or
    // several, becomes one tab.
    EXPECT_EQ(Resources::LoadText("LocalizationFile"), "PLAY\t[[Play #1]]\nSTORY\t[[Two\nlines]]\nEMPTY\t[[]]\n");
    EXPECT_EQ(Resources::LoadText("BuildInfo.json"), "{}");
    EXPECT_EQ(Resources::LoadText("Missing"), std::nullopt);
}

TEST_F(BakeTest, BundlesListLoadAndDependOnEachOther) {
    // `popup` and `ui` depend on each other on purpose: following dependencies has to end in spite
    // of the circle.
    Write("bundles.json", R"({"popup": ["ui"], "ui": ["fonts", "popup"], "fonts": []})");
    Write("bundles/popup/shop/Shop.json", "{}");
    Write("bundles/popup/Shop.clip.json", "{}");
    Write("bundles/ui/Button.json", "{}");
    Write("scenes/Shop.json", "{}");
    BakeCleanly();

    const auto popup = OpenBundle("popup");
    // The template is listed by its bare name, without its `shop` folder, and the clip is not
    // listed at all.
    EXPECT_THAT(popup->AssetNames(), ElementsAre("Shop.template"));
    EXPECT_TRUE(popup->Load<SceneObject>("Shop.template"));
    // Loading looks in this bundle alone, even though `popup` depends on `ui`, which has the
    // button.
    EXPECT_FALSE(popup->Load<SceneObject>("Button"));
    EXPECT_FALSE(popup->Load<AssetBundleManifest>("Shop.template"));
    // The folders in the path do not count, and the template is found although it lies in the `ui`
    // bundle.
    EXPECT_TRUE(Resources::Load<SceneObject>("Any/Folder/Button"));
    EXPECT_FALSE(Resources::Load<SceneObject>("Missing"));
    EXPECT_TRUE(Scenes::Exists("Shop"));
    // Being listed in `bundles.json` is enough for a bundle to exist, even with no sources in it.
    EXPECT_TRUE(OpenBundle("fonts"));
    EXPECT_FALSE(OpenBundle("missing"));

    const auto request = OpenBundle("bundle")->LoadAsync<AssetBundleManifest>("AssetBundleManifest");
    // An asynchronous load is never finished at once; it takes a step of the world.
    EXPECT_FALSE(request.IsDone());
    Step();
    ASSERT_TRUE(request.IsDone());
    // What `popup` needs includes `fonts`, reached through `ui`, but not `popup` itself, which the
    // circle leads back to.
    EXPECT_THAT(request.Result()->AllDependencies("popup"), ElementsAre("ui", "fonts"));

    popup->Unload(true);
    EXPECT_FALSE(popup->Load<SceneObject>("Shop"));
}

TEST_F(BakeTest, TheManifestsDescribeTheirFiles) {
    Write("bundles/ui/Button.json", "{}");
    BakeCleanly();
    const std::string bundle = File::Read(Paths::Streaming() / "bundle/ui");
    const Json entry = Json::Parse(File::Read(Paths::Streaming() / "bundle/bundle.manifest.json.txt"))["Content"]["ui"];
    EXPECT_EQ(entry["Name"], "ui");
    // Size and hash are those of the bundle file as it lies on disk, so the test works them out
    // from its bytes.
    EXPECT_EQ(entry["Size"], Json(bundle.size()));
    EXPECT_EQ(entry["Hash"], Digest::Md5(bundle));
    // No level was written here, yet the level table is made and listed.
    EXPECT_TRUE(DataFile("data.manifest.json.txt")["Content"].Contains("levels.json"));
}

TEST_F(BakeTest, OnlyWhatChangedIsBakedAgain) {
    Write("resources/All.joined", "");
    Write("resources/a.piece.txt", "a");
    Write("bundles/old/Thing.json", "{}");
    // The three are the joined file, its piece and the template; a piece counts as a source in its
    // own right.
    EXPECT_EQ(Bake().sourcesBaked, 3u);
    const Baker::Report unchanged = Bake();
    EXPECT_EQ(unchanged.sourcesBaked, 0u);
    EXPECT_EQ(unchanged.filesWritten, 0u);

    Write("resources/b.piece.txt", "b");
    // The new piece is baked, and so is `All.joined`, whose own file did not change. The piece `a`
    // and the template are left alone.
    EXPECT_EQ(Bake().sourcesBaked, 2u);
    EXPECT_EQ(Resources::LoadText("All"), "ab");

    // With its last source gone, a bundle's old output has to go as well, or the game would still
    // find it.
    std::filesystem::remove_all(folder / "assets/bundles/old");
    BakeCleanly();
    EXPECT_FALSE(OpenBundle("old"));
}

TEST_F(BakeTest, ABadSourceStopsTheBakeAndNamesThePlace) {
    struct Case {
        std::string path;
        std::string text;
        std::string message;
    };
    // An error starts with the path, so `message` holds only a later part of it. Table rows count
    // from 1: in `[{}, 3]` the 3 is row 2. Some cases clash with the two sources written below:
    // `button.material.json` with `Button.json`, despite another bundle, kind and case, and the
    // second `PLAY` with the one in `a.txt`. A layout of one row fails against the two rows of
    // `spawners` that `Level` supplies.
    const Case cases[] = {
        {"bundles/ui/Bad.json", "{\n,}", "line 2"},
        {"bundles/zoo/button.material.json", "{}", "taken by bundles/ui/Button.json"},
        {"bundles/ui/photo.jpeg", "", "not a kind of source"},
        {"Loose.json", "{}", "belongs in"},
        {"bundles.json", R"({"ui": ["nowhere"]})", "no bundle \"nowhere\""},
        {"tables/items.json", R"([{}, 3])", "row 2"},
        // What the game would refuse of a table's values.
        {"tables/outOfMovesPrices.json", R"([{"hardCurrencyPrice": 9}, {"hardCurrencyPrice": -2147483648}])",
         "row 2: \"hardCurrencyPrice\" is -2147483648, below 0"},
        {"tables/outOfMovesPrices.json", R"([{"hardCurrencyPrice": 9, "bonusMoves": -5}])",
         "row 1: \"bonusMoves\" is -5, below 0"},
        {"tables/outOfMovesPrices.json", R"([{"powerup3": "two"}])",
         "row 1: \"powerup3\" is \"two\", not a whole number"},
        {"tables/generalConfig/lives.json", R"([{"id": "MAX_LIVES", "value": 0}])", "row 1: \"value\" is 0, below 1"},
        {"tables/otherIncomes.json", R"([{"id": "RESALE_VALUE", "value": -0.5}])", "row 1: \"value\" is -0.5, below 0"},
        {"tables/endOfContentConfiguration.json", R"([{"id": "EOC_END_TIME_EPOCH_SECONDS_3", "value": 1806580800.5}])",
         "row 1: \"value\" is \"1806580800.5\", not a whole number"},
        {"tables/eventCalendar.json",
         R"([{"ID": "a", "teaserTime": "2027-01-01", "startTime": "2027-01-03", "warningTime": "2027-01-04",
              "endTime": "2027-01-02"}])",
         "row 1: it ends before it starts"},
        {"tables/eventCalendar.json",
         R"([{"ID": "a", "teaserTime": "soon", "startTime": "2027-01-03", "warningTime": "2027-01-04",
              "endTime": "2027-01-05"}])",
         "row 1: \"teaserTime\" is \"soon\", not a date"},
        {"tables/levelRewards.json", R"({"levelRewards": [{"level": 1, "reward": 5}, {"level": 2, "reward": -50}]})",
         "\"levelRewards\", row 2: \"reward\" is -50, below 0"},
        {"tables/events/rewards.json", R"({"levelRewards": [{"eventName": "Fair", "level": 1, "reward": -7}]})",
         "\"levelRewards\", row 1: \"reward\" is -7, below 0"},
        {"tables/roomUnlocks.json", R"({"roomUnlocks": [{"starsToUnlock": -2}]})",
         "\"roomUnlocks\", row 1: \"starsToUnlock\" is -2, below 0"},
        {"tables/storyCooldown.json", R"({"storyCooldown": [{"id": "X", "number": -5, "type": "Hours"}]})",
         "\"storyCooldown\", row 1: \"number\" is -5, below 0"},
        {"levels/002.json", Level(R"(["1,1", "1"])"), "\"layout\", row 2"},
        {"levels/002.json", Level(R"(["1,1"])"), "\"spawners\" has 2 rows"},
        {"levels/002.json", R"j({"maxColors": 5, "avatar": "Odrey", "win": ["Red(20)"], "lose": "Moves(9)"})j",
         "\"win\" must be a text"},
        {"levels/002.json", R"j({"maxColors": 5, "avatar": "Odrey", "win": "Red(2)", "lose": {"Moves": 9}})j",
         "\"lose\" must be a text"},
        {"text/en/b.txt", "\nPLAY [[Again]]", ":2: PLAY is already at text/en/a.txt:1"},
        {"text/en/b.txt", "A [[open\nB [[b]]", ":1: the text is not closed"},
        {"sounds/a.json", R"({"tap": {"sox": "synth 0.1 sine 440 nonsense"}})", "tap: sox failed"},
        {"sounds/a.json", R"({"tap": {"instrument": "kazoo", "notes": "c"}})", "tap: unknown instrument"},
        {"sounds/a.json", R"({"tap": {"clip": "x", "volum": 1}})", "tap: unknown member \"volum\""},
        {"sounds/a.json", R"({"tap": {"clip": "x", "group": "Loud"}})", "Loud"},
        {"sounds/a.abc", "X:1\nK:C\nc [e", "Error in line"},
    };
    Write("bundles/ui/Button.json", "{}");
    Write("text/en/a.txt", "PLAY [[Play]]");
    for (const Case& bad : cases) {
        Write(bad.path, bad.text);
        // Exactly one error is allowed, so a fault must not set off others.
        EXPECT_THAT(Bake().errors, ElementsAre(testing::AllOf(testing::StartsWith(bad.path), HasSubstr(bad.message))));
        // The next case must start from the two good sources alone, or this fault would be
        // reported again.
        std::filesystem::remove(folder / "assets" / bad.path);
    }
    // None of the bakes above succeeded, so a refused bake must not even create the data folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
}

}  // namespace

TEST_F(BakeTest, TheClosingLineSaysWhatWasDoneInWords) {
    Write("resources/a.piece.txt", "a");
    const Baker::Report first = Bake();
    // The number of files comes from the report, since the data folder holds more than what this
    // one source yields.
    EXPECT_EQ(first.Summary(), fmt::format("Content: baked 1 changed sources of 1; wrote the data folder's {} files.",
                                           first.filesWritten));
    const Baker::Report again = Bake();
    EXPECT_EQ(again.Summary(), fmt::format("Content: none of the 1 sources had changed; the data folder's {} files "
                                           "were up to date.",
                                           again.filesKept));
    Write("resources/b.piece.txt", "b");
    // Without a `.joined` source nothing depends on the pieces, so only the new one is baked,
    // though two are counted. `MatchesRegex` has to match the whole line, hence the escaped full
    // stop at its end.
    EXPECT_THAT(Bake().Summary(), testing::MatchesRegex("Content: baked 1 changed sources of 2; rewrote [0-9]+ of "
                                                        "the data folder's [0-9]+ files\\."));
}

TEST_F(BakeTest, PagesAreCopiedAsTheyStand) {
    Write("pages/en/terms.html", "<p>Be kind.</p>");
    BakeCleanly();
    EXPECT_EQ(File::Read(Paths::Data() / "pages/en/terms.html"), "<p>Be kind.</p>");
    // Removing the sources must remove the copies at the next bake, even when no page is left.
    std::filesystem::remove_all(folder / "assets/pages");
    BakeCleanly();
    EXPECT_FALSE(std::filesystem::exists(Paths::Data() / "pages/en/terms.html"));
}
