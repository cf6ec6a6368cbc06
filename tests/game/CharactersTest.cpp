/*
 * Plays the castle's characters through touches and game time: who is present, who sleeps, what is
 * said and when. Each test starts the game under dust, and most then uncover a room and empty the
 * event queue, so that the next bubble belongs to the event under test. Events go to the character
 * manager, and the tests read the result from the speech bubble and compare it with the localized
 * texts. Calling the start again restarts the game on the same save, which shows what is
 * remembered.
 */
#include "economy/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Widgets.h"
#include "game/RoomTest.h"
#include "localisation/Localization.h"
#include "localisation/QuillaryQuarvLocFilesManager.h"
#include "playtest/Sight.h"
#include "rooms/RoomManager.h"
#include "rooms/characters/CharacterManager.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/items/BuildManagerV2.h"
#include "rooms/reveal/DustSystem.h"
#include "rooms/stars/StarMenuPopup.h"
#include "save/SaveManager.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using std::chrono_literals::operator""h;
using std::chrono_literals::operator""s;

namespace {

using CharactersKind = Character::Characters;

const std::string morningRoom = "ENV_QMR_Scene";
const UtcTime firstVisit{1'800'000'000s};

class CharactersTest : public RoomTest {
protected:
    /// These tests begin before the dust has been wiped.
    void SetUp() override { Arrive(); }

    /// A second call is a restart with the same save.
    void Arrive(std::chrono::hours later = 0h) {
        // The offset is counted from the first visit and not from the last start: 13h and then 14h
        // are one hour apart, and a start without an offset goes back to the first moment.
        Start({.data = saveFolder.Path(), .clock = firstVisit + later});
        Do("until visible Play");
        SkipTutorials();
        Do("tap Play");
        WaitForRoom();
    }

    /// With the room uncovered and nobody about to speak.
    void SettleIn(const std::string& room = "ENV_GS_Scene") {
        Enter(room);
        Do("wipe");
        // This has to follow the wipe, which sets off the room's opening story. A bubble already
        // open is hidden as well, or the next read would take its line for the answer to a later
        // event.
        Cast().ClearEvents();
        Cast().HideBubble();
    }

    void Enter(const std::string& room) {
        Player().LoadCastleScene(room);
        WaitForRoom();
    }

    /// In the morning room, still frosted, with a player far enough on to thaw it.
    void EnterFrostedRoom() {
        Player().SetLevel(2);
        // Whatever the first room still has to say is dropped before the change, so it can't be
        // heard in place of the morning room's own lines.
        Cast().ClearEvents();
        Enter(morningRoom);
    }

    /// Rubs over the whole picture, and once more across it.
    void ThawTheFrost() {
        Do("drag 1 1 1279 719 2");
        Do("drag 300 200 900 200 0.7");
    }

    static CharacterManager& Cast() { return *CharacterManager::Instance(); }
    static std::string Text(std::string_view key) { return Localization::GetString(key); }

    static std::vector<CharactersKind> Present() {
        std::vector<CharactersKind> kinds;
        for (const Ref<Character>& character : FindComponents<Character>()) kinds.push_back(character->CharacterType());
        return kinds;
    }

    static std::string Animation(CharactersKind kind) {
        return Cast().GetCharacter(kind)->GetComponentInChildren<Animator>()->CurrentState().name;
    }

    /// Empty while nobody speaks.
    static std::string Speech() {
        const SceneObject& bubble = *RoomManager::Instance()->SpeechBubbleGameObject();
        return bubble.IsActive() ? bubble.GetComponentInChildren<Label>()->Text() : "";
    }

    std::string NextSpeech() {
        game->WaitUntil([] { return !Speech().empty(); }, "somebody to speak");
        // The text is read again after the pause, so the result is what the bubble shows 0.4
        // seconds after somebody began to speak.
        Do("wait 0.4");
        return Speech();
    }

    /// Reads the next bubble and taps it away.
    std::string Hear() {
        const std::string line = NextSpeech();
        Do("tap SpeechBubble");
        return line;
    }

    void Poke(CharactersKind kind) {
        // The character's centre is projected through the main camera and touched there, as a
        // finger would, so the character has to be in view.
        const Vec3 middle = Cast().GetCharacter(kind)->GetComponent<PlaceableBuildingV2>()->Center();
        game->Tap(Camera::Main()->WorldToScreen(middle));
    }

    // Answers are drawn from several texts, so a line counts if it equals the text of an entry
    // whose key contains the part, wherever in the key it stands.
    static bool IsLineOf(const std::string& line, std::string_view keyPart) {
        return std::ranges::any_of(Localization::GetAllEntries(), [&](const auto& entry) {
            return entry.first.find(keyPart) != std::string::npos && entry.second == line;
        });
    }
};

TEST_F(CharactersTest, WipingTheDustBringsInTheHallsKeeperWhoTellsWhatToDo) {
    EXPECT_THAT(Present(), ElementsAre(CharactersKind::Odrey));
    WhyNot("tap ShopButton");
    // Going over the same place gains nothing.
    for (int stroke = 0; stroke < 8; ++stroke) Do("drag 400 300 800 300 0.6");
    // Three strokes at different heights are enough in the next test, so eight along one line show
    // that cleared area counts and not the number of strokes.
    EXPECT_FALSE(Player().IsRoomDusted());
    EXPECT_THAT(game->TakeSounds(), testing::Not(testing::Contains("dialog_popup_sfx"))) << "spoken under the dust";

    Do("wipe");
    EXPECT_THAT(Present(), UnorderedElementsAre(CharactersKind::Odrey, CharactersKind::Candrel));
    EXPECT_EQ(Hear(), Text("CANDREL_ODREY_STAR_START_ROOM01_01_01"));
    EXPECT_EQ(Hear(), Text("ODREY_CANDREL_STAR_START_ROOM01_01_02"));
    Hear();
    // The mission popup has to wait for the whole story: it is absent after three lines and comes
    // only once the fourth has been tapped away.
    EXPECT_FALSE(FindComponent<StarMenuPopup>());
    Hear();
    Do("wait 0.5");
    EXPECT_TRUE(FindComponent<StarMenuPopup>());

    // Nothing is wiped after this restart, so the keeper's presence and the usable shop button
    // both come from the save.
    Arrive();
    EXPECT_THAT(Present(), UnorderedElementsAre(CharactersKind::Odrey, CharactersKind::Candrel));
    Do("tap ShopButton");
}

TEST_F(CharactersTest, DustTooFaintToFindCountsAsWiped) {
    // Each stroke clears about a quarter of what has to go.
    Do("drag 400 200 800 200 0.6");
    Do("drag 400 300 800 300 0.6");
    EXPECT_FALSE(Player().IsRoomDusted());
    EXPECT_GT(FindComponent<DustSystem>()->GetComponentInChildren<CanvasGroup>()->alpha, DustSystem::FaintestDustAlpha);

    // About three quarters are gone after this stroke. What remains is too faint to search for, so
    // the room counts as wiped without a fourth one.
    Do("drag 400 400 800 400 0.6");
    EXPECT_TRUE(Player().IsRoomDusted());
    EXPECT_FALSE(FindComponent<DustSystem>()->IsActive());
    EXPECT_TRUE(Sight::FindVisible("Hint").empty());
}

TEST_F(CharactersTest, FrostThawsOnlyWhileItIsRubbed) {
    EnterFrostedRoom();
    // The brush reaches over the picture's edges.
    Do("drag 1 1 1279 719 2");
    // Five seconds without a touch must not thaw anything further, or the room would be open
    // before the second rub.
    Do("wait 5");
    EXPECT_FALSE(Player().IsRoomDusted());
    const TextureRef frost = SceneObject::Find("Frost")->GetComponent<Image>()->GetSprite()->GetTexture();
    // The stroke ran through the middle, which is fully clear, while the corner pixel still has
    // frost. The picture is thus partly thawed, which is why the room isn't open yet.
    EXPECT_EQ(frost->Pixels().Get(frost->Width() / 2, frost->Height() / 2).a, 0);
    EXPECT_GT(frost->Pixels().Get(0, 0).a, 0);

    Do("drag 300 200 900 200 0.7");
    EXPECT_THAT(Present(),
                UnorderedElementsAre(CharactersKind::Odrey, CharactersKind::Tumblet, CharactersKind::Wardel));
    EXPECT_EQ(Hear(), Text("WARDEL_ODREY_STAR_START_ROOM02_01_01"));

    Arrive();
    EXPECT_FALSE(Shows("Frost"));
    EXPECT_EQ(Present().size(), 3u);
}

TEST_F(CharactersTest, EachRingOfTheBellWakesOneSleeperWhoDropsCoins) {
    SettleIn(morningRoom);
    EXPECT_FALSE(Shows("SettingsFlow/Bell"));
    // Thirty hours in seconds, set by hand for this one character. The other sleeper gets there
    // through the 13 hours until the next start.
    Player().SetCharacterAwayTime("CHAR_TUMBLET", 30 * 3600);
    Arrive(13h);
    Do("wait 1");
    ASSERT_EQ(Cast().GetSleeperCount(), 2);
    EXPECT_EQ(Animation(CharactersKind::Wardel), "Sleep");
    const auto wealth = [] { return Player().Coins() + Player().GroundCoins(); };
    const int before = wealth();

    // The place is worked out once, so that the two taps below follow each other directly.
    // Together they count as one ring: one of the two sleepers stays asleep.
    const Vec2 bell = SceneObject::Find("SettingsFlow/Bell")->GetComponent<Widget>()->ScreenRect().Center();
    game->Tap(bell);
    game->Tap(bell);
    Do("wait 0.8");
    EXPECT_EQ(Animation(CharactersKind::Odrey), "RingBell");
    EXPECT_EQ(Cast().GetSleeperCount(), 1);
    // Either sleeper may be the first to wake, so the first ring yields 45 or 80. Only the sum
    // after both, 125, is fixed. Coins on the floor are included, since that is where they drop.
    EXPECT_THAT(wealth() - before, testing::AnyOf(45, 80));

    Do("tap SettingsFlow/Bell");
    Do("wait 1");
    EXPECT_FALSE(Shows("SettingsFlow/Bell"));
    EXPECT_EQ(wealth() - before, 45 + 80);

    // Only an hour after the previous start, too short an absence for anyone to fall asleep again.
    Arrive(14h);
    EXPECT_EQ(Cast().GetSleeperCount(), 0);
}

// The keeper whom the thaw brings in is left alone while the player is away, like everyone but Odrey.
TEST_F(CharactersTest, TheCharacterThatTheFrostRevealedFallsAsleepWhileThePlayerIsAway) {
    EnterFrostedRoom();
    ThawTheFrost();
    Do("wait 5");
    ASSERT_TRUE(Player().IsRoomDusted());
    ASSERT_THAT(Present(), testing::Contains(CharactersKind::Wardel));
    // The player leaves from the other room, so the keeper has to be found asleep on entering the
    // morning room anew, not just on starting in it.
    Enter("ENV_GS_Scene");

    Arrive(13h);
    Enter(morningRoom);
    Do("wait 1");
    EXPECT_TRUE(Cast().GetCharacter(CharactersKind::Wardel)->Sleeping());
    EXPECT_FALSE(Cast().GetCharacter(CharactersKind::Odrey)->Sleeping());
}

TEST_F(CharactersTest, ATappedCharacterAnswersButASleeperFirstHasToWake) {
    SettleIn();
    for (int time = 0; time < 2; ++time) {
        Poke(CharactersKind::Odrey);
        EXPECT_TRUE(IsLineOf(NextSpeech(), "ODREY_INTER_PLAYER"));
        EXPECT_EQ(Animation(CharactersKind::Odrey), "Talking");
        // Lets the first answer run out. A bubble still open would be read as the answer to the
        // second poke.
        Do("wait 4");
    }

    Cast().SleepCharacters(/*forceSleep=*/true);
    Poke(CharactersKind::Candrel);
    Do("wait 10");
    EXPECT_EQ(Speech(), "");
    // The poke made during sleep is kept and not lost: the answer comes on waking, with no second
    // touch.
    Cast().SetAllCharactersToAwake();
    EXPECT_TRUE(IsLineOf(NextSpeech(), "CANDREL_INTER_PLAYER"));
}

TEST_F(CharactersTest, AnEventWithNobodyToPlayItIsDoneAndLetsTheQueueGoOn) {
    SettleIn();
    int done = 0;
    // This speaker isn't in the room, so the event can't be played. Its callback must run all the
    // same, as must that of the next event, which makes two, and the greeting behind them must
    // still be heard.
    Cast().ForceEvent("MENU_OK", CharactersKind::Pompin, [&] { ++done; });
    Cast().AddEvent(CharacterEventType::SHOW_TOASTER, [&] { ++done; });
    Cast().AddEvent(CharacterEventType::LOG_BACK);
    // A second event of the same type is refused, which the null result tells the caller.
    EXPECT_EQ(Cast().AddEvent(CharacterEventType::LOG_BACK), nullptr);
    EXPECT_TRUE(IsLineOf(Hear(), "_LOG_BACK"));
    Do("wait 1");
    EXPECT_EQ(done, 2);

    // The same text is spoken once its speaker is present, so the silence above was due to the
    // absent character and not to the text.
    Cast().ForceEvent("MENU_OK", CharactersKind::Candrel);
    EXPECT_EQ(Hear(), Text("MENU_OK"));
}

TEST_F(CharactersTest, AWinIsToldAsAStoryOnlyEverySixthLevel) {
    SettleIn();
    const auto isWinAStory = [this] {
        Cast().AddEvent(CharacterEventType::WIN);
        const bool isStory = Hear() == Text("ODREY_CANDREL_WIN01_01");
        // Drops the rest of the story, so that the next call doesn't hear its second line.
        Cast().ClearEvents();
        return isStory;
    };
    // The counter is written straight into the save and takes effect through the reload. At 5 a
    // win is not yet a story, and the one level started below is enough to make the next win one.
    SaveManager::Instance()->SetString("SavedCooldown", "{\"WIN_SCRIPTED\": 5}");
    Cast().Stories().Reload();
    EXPECT_FALSE(isWinAStory());

    // A whole level: its start counts towards the cooldown, and its win is remarked on back in the room.
    Do("level 1");
    ASSERT_TRUE(Do("bot")["won"].AsBool());
    Do("until visible WinPanel/Panel/Ok");
    Do("wait 5");
    Do("tap WinPanel/Panel/Ok");
    WaitForRoom();
    EXPECT_EQ(Hear(), Text("ODREY_CANDREL_WIN01_01"));

    Arrive();
    Cast().ClearEvents();
    // Telling the story has started the cooldown afresh, and the restart keeps that.
    EXPECT_FALSE(isWinAStory());
}

// The stories are looked for again only when the texts or tables that they are found in have changed.
TEST_F(CharactersTest, TheStoriesFollowTheTextsIntoTheNextRoom) {
    SettleIn();
    const auto winLine = [] {
        // Asks the stories directly instead of queueing an event, so nothing is spoken and no
        // bubble has to be waited for.
        const auto story =
            Cast().Stories().GetStory(FindComponents<Character>(), CharacterEvent(CharacterEventType::WIN));
        return story ? story->storyStepList.front().text : "";
    };
    // Which pair tells it is drawn at random, so each line is checked for being one of theirs.
    std::set<std::string> winLines;
    // Collected before the prefix is switched on, so the set holds the plain texts. A line
    // "xHello" then passes for the prefix "x" if "Hello" is in the set, and fails for the empty
    // prefix.
    for (const auto& [key, text] : Localization::GetAllEntries()) {
        if (key.find("_WIN") != std::string::npos) winLines.insert(text);
    }
    const auto isWinLine = [&](const std::string& line, std::string_view prefix) {
        return line.starts_with(prefix) && winLines.contains(line.substr(prefix.size()));
    };
    EXPECT_TRUE(isWinLine(winLine(), ""));

    // The cast to a reference throws if another kind of manager is in place, which ends the test
    // here.
    auto& texts = dynamic_cast<QuillaryQuarvLocFilesManager&>(Localization::FilesManager());
    // Changes the texts but not the stories already found. Those keep their old lines until a room
    // is entered, even if it is the same one.
    texts.SetPrefixLocalizedString(true);
    EXPECT_TRUE(isWinLine(winLine(), "")) << "the room is still the one entered before";
    Enter("ENV_GS_Scene");
    EXPECT_TRUE(isWinLine(winLine(), "x"));
    texts.SetPrefixLocalizedString(false);
    Enter("ENV_GS_Scene");
    EXPECT_TRUE(isWinLine(winLine(), ""));
}

TEST_F(CharactersTest, ATimedCooldownDropsItsEventUntilItHasRunOut) {
    SettleIn();
    // Each call takes eight seconds, so the three purchases fall at about 0, 8 and 16 seconds. The
    // second is dropped and the third is spoken, so the cooldown ends between the two, and a
    // dropped event doesn't start it again.
    const auto isRemarkedOn = [this] {
        BuildingPlacementV2::OnFurnitureBought.Raise();
        Do("wait 3");
        const bool isSpoken = !Speech().empty();
        Do("wait 5");
        return isSpoken;
    };
    EXPECT_TRUE(isRemarkedOn());
    EXPECT_FALSE(isRemarkedOn());
    EXPECT_TRUE(isRemarkedOn());
}

TEST_F(CharactersTest, AStarsStoryIsToldAgainUntilItHasBeenHeardToTheEnd) {
    SettleIn();
    // Places stools one unit apart, at x = -5, -4 and so on, each with a fresh ID, until their
    // beauty earns the first star and with it the star's story.
    for (int count = 0; Player().Stars() == 0; ++count) {
        const Vec3 place(-5 + count, 0, 0);
        Player().AddBuildable(
            *BuildingPlacementV2::LoadBuilding("ITEM_GS_CollOak_Stool", place, {}, Player().NextBuildingID()));
    }
    Do("wait 4");
    Do("back");
    const std::string opening = Text("ODREY_CANDREL_STAR_END01_ROOM01_01_01");
    EXPECT_EQ(Hear(), opening);

    Arrive();
    EXPECT_EQ(NextSpeech(), opening);
    // Nobody taps now, so the story runs to its end by itself. That counts as heard, and the next
    // start opens with an ordinary greeting instead.
    Do("wait 20");

    Arrive();
    EXPECT_TRUE(IsLineOf(NextSpeech(), "_LOG_BACK"));
}

TEST_F(CharactersTest, AStoryThatIsWalkedOutOfDoesNotFollowIntoTheNextRoom) {
    // The morning room is uncovered beforehand, so that returning to it later doesn't set off its
    // opening story.
    SettleIn(morningRoom);
    SettleIn();
    bool isTold = false;
    Cast().ForceEvent("STAR_END01_ROOM", CharactersKind::Unknown, [&] { isTold = true; });
    Hear();
    Enter(morningRoom);
    Do("wait 30");
    // The callback marks a story that was finished. Leaving the room drops the story without
    // running it, unlike an event that nobody can play.
    EXPECT_FALSE(isTold);
}

TEST_F(CharactersTest, AWishLeadsToTheShop) {
    SettleIn();
    Cast().AddItemHintEvent("ITEM_GS_CollOak_Aloe");
    Do("wait 2");
    Do("tap ThoughtBubble");
    // The shop must open where the wished item can be seen, not merely open.
    Do("until visible ITEM_GS_CollOak_Aloe");
}

TEST_F(CharactersTest, ACharacterThatIsBoughtStandsAtItsSpawner) {
    const Ref<SceneObject> candrel = BuildingPlacementV2::Instance()->SpawnBuilding(
        BuildManagerV2::GetBuilding("CHAR_CANDREL"), "CHAR_CANDREL", true);
    // Compared within a small distance, since the positions are floating-point. The room is still
    // dusty and held only Odrey, so the purchase makes two, both in the saved layout and on the
    // floor.
    EXPECT_LT(glm::distance(candrel->Position(), SceneObject::Find("CandrelSpawner")->Position()), 0.01f);
    EXPECT_EQ(Player().CreatedBuildings().list.size(), 2u);
    EXPECT_EQ(Present().size(), 2u);
}

TEST_F(CharactersTest, EveryRoomHasItsStoriesAndEveryStepFitsTheBubble) {
    SettleIn();
    for (const std::string& room : Player().RoomScenes()) {
        Enter(room);
        Do("wipe");
        for (const CharacterEventType type :
             {CharacterEventType::STAR_START_ROOM, CharacterEventType::STAR_END01_ROOM,
              CharacterEventType::STAR_END02_ROOM, CharacterEventType::STAR_END03_ROOM}) {
            const auto story = Cast().Stories().GetStory(FindComponents<Character>(), CharacterEvent(type));
            // Stops the test here, because the lines below read through the story.
            ASSERT_TRUE(story) << room << " lacks " << EnumName(type);
            // Rooms are indexed from 0 but numbered from 1 in the stories, so index 0 must give a
            // story of room 1.
            EXPECT_EQ(story->roomNumber, Player().CurrentRoomIndex() + 1);
            for (const StoryStep& step : story->storyStepList) EXPECT_GT(step.time, 0) << EnumName(type);
        }
    }
    for (const StoryInfo& step : Player().StoryInfoData()) {
        for (const std::string& anim : {step.anim, step.other}) {
            // A name that is not in the enum gives no value, so a misspelt animation in the table
            // is caught here; an empty one is allowed.
            EXPECT_TRUE(anim.empty() || ParseEnum<Character::Anims>(anim)) << step.id;
        }
        // Every step is given to Odrey, whoever tells it in the story, so that all can be spoken
        // in the last room entered, without their own speakers.
        Cast().ForceEvent(step.id, CharactersKind::Odrey);
        EXPECT_NE(NextSpeech(), "") << step.id;
        EXPECT_EQ(Do("ui").Dump().find("overflows"), std::string::npos) << step.id;
    }
}

}  // namespace
