/*
 * Compares the stars already paid for a room with the most it has reached, pays the next one if it
 * lags, and otherwise goes straight to the step for rooms and stories. A payment reaches that same
 * step through the callback of the milestone popup. There the news of an opened room comes first,
 * and the star's story starts at once only when there is no such news. A flag in memory holds off
 * a second payment meanwhile, and a mark in the save lets a story that was cut short start on a
 * later visit.
 */
#include "rooms/stars/StarRewardSequence.h"

#include "data/AssetBundleTriggersManager.h"
#include "economy/GameManager.h"
#include "engine/audio/Sound.h"
#include "rooms/RoomManager.h"
#include "rooms/characters/CharacterManager.h"
#include "rooms/stars/NewRoomUnlockedPopup.h"
#include "rooms/stars/StarMilestonePopup.h"
#include "save/SaveKeys.h"
#include "services/analytics/AnalyticManager.h"

REGISTER_TYPE(StarRewardSequence, Component);

namespace {

constexpr int secondRoom = 2;

/// The first-time funnel's steps around one star.
struct StarFunnel {
    int room = 0;
    int star = 0;
    // A null step is one that is not logged, as with the completion of the first star in room 2.
    const char* completed = nullptr;
    const char* popup = nullptr;
    const char* storyStarted = nullptr;
    const char* storyCompleted = nullptr;
};

constexpr StarFunnel starFunnels[] = {
    {1, 1, "123_Deco_Room_1_Star1_Completed", "125_Deco_Room_1_Star1_Story_Popup",
     "124_Deco_Room_1_Star1_Story_Started", "126_Deco_Room_1_Star1_Story_Completed"},
    {1, 2, "127_Deco_Room_1_Star2_Completed", "129_Deco_Room_1_Star2_Story_Popup",
     "128_Deco_Room_1_Star2_Story_Started", "130_Deco_Room_1_Star2_Story_Completed"},
    {2, 1, nullptr, "138_Deco_Room_2_Star1_Story_Popup", "137_Deco_Room_2_Star1_Story_Started",
     "139_Deco_Room_2_Star1_Story_Completed"},
};

// A star outside the table gets a funnel of null steps, which LogFunnelStep passes over, so
// callers need not test for a match.
StarFunnel FunnelOf(const StarUnlockRewards& star) {
    for (const StarFunnel& funnel : starFunnels) {
        if (funnel.room == star.room && funnel.star == star.star) return funnel;
    }
    return {};
}

void LogFunnelStep(const char* step) {
    if (step) AnalyticManager::Instance()->LogFunnelStep(step, GameManager::Instance()->Level());
}

/// It stays in the save from the star's payment until its story has been told to the end.
std::string UntoldStoryKey(const StarUnlockRewards& star) {
    return GameManager::Instance()->Rooms().GetStarEventName(star.star, /*addRoomNumber=*/true);
}

}  // namespace

// A call that comes outside the castle, or while the characters cannot take events, is dropped and
// not queued; the caller has to ask again.
void StarRewardSequence::CheckForNewRoomToUnlockAndStarMilestonesToShow(int roomIndex) {
    if (!GameManager::IsInCastle() || !CharacterManager::Instance()->CanProcessEvents()) return;
    if (!isRewarding) ShowRemainingStarRewardsAndRoomUnlockPopups(roomIndex);
}

void StarRewardSequence::ShowRemainingStarRewardsAndRoomUnlockPopups(int roomIndex) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game->RewardedNumberStarPerRoom().contains(roomIndex)) return;

    const int paid = game->RewardedNumberStarPerRoom().at(roomIndex);
    // The index counts from zero, rooms and stars from one: index 0 with 1 star paid and 3 reached
    // pays star 2 of room 1. Star 3 waits for another call.
    if (paid < game->MaxNumberStarPerRoom().at(roomIndex)) {
        PayStar(game->GetStarUnlockRewards(roomIndex + 1, paid + 1));
    } else if (paid > 0) {
        ShowNewRoomPopupSequence(game->GetStarUnlockRewards(roomIndex + 1, paid));
    } else {
        // The item that promised a first star was taken away again before its beauty was counted.
        RoomManager::Instance()->ReEnableUIButtons();
    }
}

void StarRewardSequence::PayStar(const StarUnlockRewards& star) {
    isRewarding = true;
    // Marked before the popup opens, because the popup's callback leads to the check of this mark
    // that starts the story.
    SaveKeys::UntoldStory.Whole(UntoldStoryKey(star)).SetValue(true);
    CharacterManager::Instance()->SetAllCharactersToAwake();
    RoomSelection::GiveUserRewards(star);
    LogFunnelStep(FunnelOf(star).completed);
    LogFunnelStep(FunnelOf(star).popup);
    Sound::Post(GameConstants::SonvardEvents::StarUnlockedSfx);
    // The callback outlives this call, so it holds a Ref to the component and its own copy of the
    // star.
    ShowStarMilestonePopup(star, [self = Ref(this), star] {
        self->ShowNewRoomPopupSequence(star);
        AssetBundleTriggersManager::Instance()->OnTrigger(BundleTriggerType::Stars);
    });
}

void StarRewardSequence::ShowNewRoomPopupSequence(const StarUnlockRewards& star) {
    const Ref<GameManager> game = GameManager::Instance();
    RoomSelection& rooms = game->Rooms();
    rooms.RecalculateAllRoomUnlocks();

    const int newRoom = game->NewRoomToUnlock();
    // With three scenes, 2 and 3 pass. 0 does not, and that is what both answers to the popup
    // write back. A room whose unlocking is under way blocks another announcement.
    if (newRoom >= secondRoom && newRoom <= std::ssize(rooms.Scenes()) && !rooms.unlockingRoom) {
        RoomManager::Instance()->DisableAllUIButtons();
        rooms.unlockingRoom = newRoom;
        ShowNewRoomPopup(newRoom, star);
    } else {
        // Whoever placed the item may have switched them off for an announcement that is not coming.
        RoomManager::Instance()->ReEnableUIButtons();
        if (SaveManager::Instance()->GetBool(UntoldStoryKey(star))) ForceStarEvent(star);
    }
    // The guard that PayStar raised falls on both branches, and the next check may pay another
    // star.
    isRewarding = false;
}

void StarRewardSequence::ShowNewRoomPopup(int roomNumber, const StarUnlockRewards& star) {
    // Room numbers count from one and the scene list from zero, so room 2 is entry 1.
    const std::string room = GameManager::Instance()->RoomScenes()[roomNumber - 1];
    Sound::Post(GameConstants::SonvardEvents::RoomUnlockSfx);
    AnalyticManager::Instance()->LogRoomUnlock(room);
    AnalyticManager::Instance()->LogRoomUnlockPopup(room);
    if (roomNumber == secondRoom) LogFunnelStep("131_Deco_Room_2_Unlock_Popup_Displayed");

    // This way out neither starts the story nor switches the buttons on again, as the scene is
    // left. The story's mark stays in the save.
    const auto goToDoors = [room, roomNumber] {
        GameManager::Instance()->SetNewRoomToUnlock(0);
        if (roomNumber == secondRoom) LogFunnelStep("132_Deco_Room_2_Unlock_Popup_Next_Press");
        AnalyticManager::Instance()->LogRoomUnlockPurchase(room);
        GameManager::Instance()->LoadDoorsScene();
    };
    const auto stay = [self = Ref(this), room, star] {
        GameManager::Instance()->SetNewRoomToUnlock(0);
        self->ForceStarEvent(star);
        AnalyticManager::Instance()->LogRoomUnlockDismiss(room);
        RoomManager::Instance()->ReEnableUIButtons();
    };
    ShowNewRoomUnlockedPopup(roomNumber - 1, goToDoors, stay);
}

// The set holds star numbers without their room, which is enough because the object serves a
// single visit to one room.
void StarRewardSequence::ForceStarEvent(const StarUnlockRewards& star) {
    // Every item that is moved while the story runs comes by here, and must not start it once more.
    if (!starsWithStoryBegun.insert(star.star).second) return;
    LogFunnelStep(FunnelOf(star).storyStarted);
    // The key is worked out now and carried along, so the end of the story clears the very entry
    // that was checked, whatever the game's state is by then.
    const auto markAsTold = [star, key = UntoldStoryKey(star)] {
        SaveKeys::UntoldStory.Forget(key);
        LogFunnelStep(FunnelOf(star).storyCompleted);
    };
    const std::string story = GameManager::Instance()->Rooms().GetStarEventName(star.star, /*addRoomNumber=*/false);
    CharacterManager::Instance()->ForceEvent(story, Character::Characters::Unknown, markAsTold);
}
