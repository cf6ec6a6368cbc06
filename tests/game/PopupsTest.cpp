/*
 * Runs the game from its title screen, opens popups on the popup manager and answers them with
 * playtest commands such as "back" or "tap Answers/Ok". Callbacks write into one list of notes, so
 * a test can compare a whole run of events, with its order, at once. Addresses that the game asks
 * to open are read back from the recording device. A popup needs time to come in before it is
 * answered, which the fixture's Answer sees to.
 */
#include "economy/GameManager.h"
#include "engine/assets/Paths.h"
#include "engine/audio/Sound.h"
#include "engine/platform/RecordingDevice.h"
#include "game/GameTest.h"
#include "save/SaveManager.h"
#include "scenes/GameContext.h"
#include "ui/popups/CoppaPopup.h"
#include "ui/popups/QuillaryPopupManager.h"
#include "ui/popups/TooltipPopup.h"

namespace {

using testing::ElementsAre;
using Type = QuillaryPopupManager::PopupAction::Type;

std::string PageAddress(const std::string& page) { return "file://" + (Paths::Data() / page).string(); }

class PopupsTest : public GameTest {
protected:
    void SetUp() override { StartAtTitle({1280, 720}); }

    void StartAtTitle(glm::ivec2 size) {
        Playtest::Options options;
        options.size = size;
        Start(options);
        Do("until visible Play");
        Do("wait 2");
    }
    static QuillaryPopupManager& Popups() { return *QuillaryPopupManager::Instance(); }
    // Tooltips and the age gate count as well, since the tests below find one MessagePopup while
    // they are open.
    static std::size_t OpenCount() { return FindComponents<MessagePopup>().size(); }
    bool Shows(const std::string& textKey) {
        const std::string text = Localization::GetString(textKey);
        return std::ranges::any_of(Do("ui")["items"].Items(),
                                   [&](const Json& item) { return item["text"].AsString() == text; });
    }

    Callback Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    // The callback runs when the popup's turn comes and not when it is asked for. That is why
    // "close a" can stand before "show b" in the notes.
    void Enqueue(Type type, const std::string& name) {
        Popups().Enqueue(type, {"MessagePopup"}, [this, name](MessagePopup& popup) {
            notes.push_back("show " + name);
            popup.onClose.Subscribe(Note("close " + name));
        });
    }
    /// Once the popup has come in.
    void Answer(std::string_view command) {
        Do("wait 0.5");
        Do(command);
    }

    std::vector<std::string> notes;
};

// The first back goes to the popup shown last and leaves the lower one alone. The lower one has no
// cancel callback, and there back runs the ok callback instead.
TEST_F(PopupsTest, BackReachesOnlyTheTopPopup) {
    Popups().ShowMessagePopup("MENU_YES", "MENU_YES", "MENU_OK", Note("lower ok"), false);
    Popups().ShowMessagePopup("MENU_NO", "MENU_NO", "MENU_OK", Note("upper ok"), true, Note("upper cancel"));
    Answer("back");
    EXPECT_THAT(notes, ElementsAre("upper cancel"));
    Answer("back");
    EXPECT_THAT(notes, ElementsAre("upper cancel", "lower ok"));
    EXPECT_EQ(OpenCount(), 0);
}

// The first request is of another type than the two after it, because a request of the type on
// screen would not wait its turn. Three ways of closing are tried, and the queue has to move on
// whichever is used.
TEST_F(PopupsTest, QueuedPopupsFollowOneAnother) {
    Enqueue(Type::DailyRewards, "a");
    Enqueue(Type::Changelog, "b");
    Enqueue(Type::Changelog, "c");
    for (const char* command : {"back", "tap Answers/Ok", "tap Answers/Cancel"}) {
        EXPECT_EQ(OpenCount(), 1);
        Answer(command);
    }
    EXPECT_THAT(notes, ElementsAre("show a", "close a", "show b", "close b", "show c", "close c"));
    EXPECT_FALSE(Popups().HasQueuedPopups());
}

// Counted without a wait, so the second popup must be there as soon as it is requested.
TEST_F(PopupsTest, ASecondRequestOfTheKindOnScreenShowsAtOnce) {
    Enqueue(Type::SpecialOffer, "a");
    Enqueue(Type::SpecialOffer, "b");
    EXPECT_EQ(OpenCount(), 2);
}

// Two ways to lose the queue. What was requested while the notice was open is gone once it is
// answered, so "a" can show at once; the scene load then drops the request behind "a". The notes
// hold no "close a", because the load does not call the popup's close handlers.
TEST_F(PopupsTest, ASceneLoadAndTheDownloadNoticeEmptyTheQueue) {
    Popups().ShowDeferredDownloadPopup("MENU_YES", "MENU_YES", "MENU_OK", Note("notice"));
    Enqueue(Type::Changelog, "dropped");
    Answer("back");
    Enqueue(Type::DailyRewards, "a");
    Enqueue(Type::Changelog, "dropped");
    GameContext::Instance()->LoadScene({.scenes = {"Empty"}, .assetBundles = {}, .contextName = "Empty"});
    Do("wait 0.1");
    EXPECT_FALSE(Popups().HasQueuedPopups());
    EXPECT_THAT(notes, ElementsAre("notice", "show a"));
}

// Close is called again while its own handlers are still running. Had that call raised onClose
// once more, the first handler would go round without end and "closed" would be noted more than
// once.
TEST_F(PopupsTest, APopupThatIsClosedFromItsOwnHandlerClosesOnce) {
    const Ref<MessagePopup> popup = Popups().Create({"MessagePopup"});
    popup->onClose.Subscribe([popup] { popup->Close(); });
    popup->onClose.Subscribe(Note("closed"));
    Answer("back");
    EXPECT_THAT(notes, ElementsAre("closed"));
}

TEST_F(PopupsTest, BackQuitsOnlyWhereTheQuitPopupIsToldSo) {
    Popups().ShowQuitPopup(false);
    Answer("back");
    EXPECT_FALSE(game->HasQuit());
    Popups().ShowQuitPopup(true);
    Answer("back");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(PopupsTest, TheSettingsSwitchSoundOffAndOpenAPageOnlyAfterAsking) {
    Popups().ShowRoomSettingsPopup();
    Answer("tap Sound/Switch");
    // The default is true, so false can only come from a stored value; a missing entry would fail
    // here.
    EXPECT_FALSE(SaveManager::Instance()->GetBool("Sound", true));
    EXPECT_EQ(Sound::GroupVolume(SoundGroup::Effects), 0);
    EXPECT_EQ(Sound::GroupVolume(SoundGroup::Music), 1);

    // The terms are declined and the licence is accepted. One address in the list therefore proves
    // that asking comes first and that Cancel opens nothing.
    Answer("tap Links/Terms");
    Answer("tap Answers/Cancel");
    Popups().ShowRoomSettingsPopup();
    Answer("tap Links/Licence");
    Answer("tap Answers/Ok");
    EXPECT_THAT(RecordingDevice::Current().openedUrls, ElementsAre(PageAddress("pages/en/licence.html")));
}

TEST_F(PopupsTest, StartingOverWipesTheSaveOnceAndBringsTheSoundBack) {
    const auto reachTitle = [this] {
        game->WaitUntil([] { return !GameContext::Instance()->IsLoadingScene(); }, "the title");
        Do("wait 1");
    };
    const int firstCoins = GameManager::Instance()->Coins();
    GameManager::Instance()->SetCoins(4321);
    Popups().ShowRoomSettingsPopup();
    Answer("tap Sound/Switch");
    Answer("tap Entries/Reset");
    Answer("tap Answers/Ok");
    reachTitle();
    EXPECT_EQ(GameManager::Instance()->Coins(), firstCoins);
    EXPECT_EQ(Sound::GroupVolume(SoundGroup::Effects), 1);
    EXPECT_TRUE(Sound::IsPlaying("intro_music"));

    // Passing through the splash scene a second time must keep the 77 coins. If the request to
    // wipe outlived the first pass, they would fall back to the first amount.
    GameManager::Instance()->SetCoins(77);
    GameManager::Instance()->LoadSplashScene();
    reachTitle();
    EXPECT_EQ(GameManager::Instance()->Coins(), 77);
}

TEST_F(PopupsTest, TheAgeGateWantsAnAge) {
    std::vector<int> ages;
    Popups().ShowCoppaPopup([&](int age) { ages.push_back(age); });
    Do("wait 0.5");
    game->Tap(FindComponent<MessagePopup>()->okButton->GetComponent<Widget>()->ScreenRect().Center());
    EXPECT_THAT(ages, ElementsAre());
    Do("drag 640 380 100 380 0.3");
    Answer("tap Answers/Ok");
    EXPECT_THAT(ages, ElementsAre(1));
}

// It leaves the pictures in the folder "popups" of the build.
TEST_F(PopupsTest, EveryPopupFitsEveryScreen) {
    const auto pressInSettings = [this](const std::string& button) {
        Popups().ShowRoomSettingsPopup();
        Answer("tap " + button);
    };
    // The map is walked in the order of its names, so "about" comes before "settings". An entry
    // only has to bring up its popup; the loop below waits, takes the picture and closes it.
    const std::map<std::string, Callback> popups = {
        {"settings", [] { Popups().ShowRoomSettingsPopup(); }},
        {"about", [&] { pressInSettings("Entries/About"); }},
        {"help", [&] { pressInSettings("Entries/Help"); }},
        {"reset", [&] { pressInSettings("Entries/Reset"); }},
        {"address", [&] { pressInSettings("Links/YourData"); }},
        {"quit", [] { Popups().ShowQuitPopup(false); }},
        {"age", [] { Popups().ShowCoppaPopup({}); }},
        {"coins", [] { Popups().ShowNotEnoughCoinsPopup({}); }},
        {"gift", [] { Popups().ShowInfiniteLivesChurnersPopup(2); }},
        {"lives_full", [] { Popups().ShowLivesFullPopup("Your lives are full."); }},
        {"download", [] { GameContext::OnFellBack.Raise(); }},
        {"tooltip",
         [] {
             Popups().ShowTooltipPopup("Unlocks at level 8", {70, 300});
         }},
        {"lives_tooltip",
         [] {
             Popups().ShowInfiniteLiveTooltip()->PointAt({400, 600});
         }},
    };
    const std::filesystem::path folder = Paths::Data().parent_path() / "popups";
    std::filesystem::create_directories(folder);
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), {1280, 720}, {1680, 720}}) {
        StartAtTitle(size);
        for (const auto& [name, show] : popups) {
            SCOPED_TRACE(fmt::format("{} at {}", name, size.x));
            show();
            Answer(fmt::format("shot {}/{}_{}.png", folder.string(), size.x, name));
            const Json ui = Do("ui");
            for (const Json& item : ui["items"].Items()) EXPECT_FALSE(item.Contains("overflows")) << item.Dump();
            // Also tells that the settings popup has gone when another was opened from it. A
            // failure stops the test, since a popup left over would spoil the rounds that follow.
            ASSERT_EQ(OpenCount(), 1);
            Do("back");
        }
    }
}

/// A point of the screen, in pixels from the bottom left, where the label shows that link.
std::optional<Vec2> WhereLinkIs(Label& label, std::string_view linkId) {
    // Tries points two pixels apart, row by row from the bottom, and returns the first hit. A link
    // that lies between the points tried is missed, and one that the label does not show gives
    // nullopt.
    const Rect rect = label.ScreenRect();
    for (float y = rect.Min().y; y < rect.Max().y; y += 2) {
        for (float x = rect.Min().x; x < rect.Max().x; x += 2) {
            if (label.LinkAt({x, y}) == linkId) return Vec2{x, y};
        }
    }
    return std::nullopt;
}

TEST_F(PopupsTest, TheAgeGatesLinksOpenThePagesThatComeWithTheGame) {
    Popups().ShowCoppaPopup([](int) {});
    Do("wait 1");
    const Ref<Label> legal = FindComponent<CoppaPopup>()->Object().FindChild("Panel/Legal")->GetComponent<Label>();
    for (const char* link : {"terms_of_use_link_id", "eula_link_id", "privacy_policy_link_id"}) {
        const std::optional<Vec2> where = WhereLinkIs(*legal, link);
        ASSERT_TRUE(where) << link;
        // The tap counts y from the top and the label from the bottom: on a screen 720 high, 100
        // becomes 620.
        Do(fmt::format("tap {} {}", where->x, Screen::Height() - where->y));
    }
    const std::vector<std::string> pages = {"pages/en/terms.html", "pages/en/licence.html", "pages/en/privacy.html"};
    EXPECT_THAT(RecordingDevice::Current().openedUrls,
                ElementsAre(PageAddress(pages[0]), PageAddress(pages[1]), PageAddress(pages[2])));
    for (const std::string& page : pages) EXPECT_TRUE(std::filesystem::is_regular_file(Paths::Data() / page)) << page;
    EXPECT_EQ(OpenCount(), 1);
}

// The player is told that the page could not be opened, and not pointed at a file of the game's own folder.
TEST_F(PopupsTest, APageThatNothingOpensIsOwnedUpToWithoutAPath) {
    const struct {
        const char* entry;
        const char* page;
    } cases[] = {{"Entries/Support", "pages/en/support.html"},
                 {"Links/Terms", "pages/en/terms.html"},
                 {"Links/Privacy", "pages/en/privacy.html"}};
    // The address is still noted, but the game is told that nothing opened it.
    RecordingDevice::Current().opensUrls = false;
    for (const auto& [entry, page] : cases) {
        SCOPED_TRACE(entry);
        RecordingDevice::Current().openedUrls.clear();
        Popups().ShowRoomSettingsPopup();
        Answer(fmt::format("tap {}", entry));
        Answer("tap Answers/Ok");
        Do("wait 0.5");
        EXPECT_THAT(RecordingDevice::Current().openedUrls, ElementsAre(PageAddress(page)));
        ASSERT_TRUE(Shows("MENU_PAGE_NOT_OPENED_TITLE"));
        EXPECT_TRUE(Shows("MENU_PAGE_NOT_OPENED"));
        const Json screen = Do("ui");
        for (const Json& item : screen["items"].Items()) {
            if (!item["text"].IsString()) continue;
            const std::string text = item["text"].AsString();
            EXPECT_EQ(text.find(Paths::Data().string()), text.npos) << text;
            EXPECT_EQ(text.find(".html"), text.npos) << text;
        }
        Do("back");
        ASSERT_EQ(OpenCount(), 0);
    }
}

}  // namespace
