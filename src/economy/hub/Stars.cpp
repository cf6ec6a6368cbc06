/*
 * Turns the beauty of placed items into stars, and stars into unlocked rooms and rewards, using
 * tables whose rooms and stars are numbered from 1. A change to the layout calls
 * CalculateCurrentRoomBeauty, which runs the helper at once or, while the beauty meter is locked,
 * when it is unlocked. The helper sums the beauty, derives the stars, adjusts the totals in
 * roomSelection and then has RoomHost refresh its display. The highest star counts are kept apart,
 * so losing a star does not lower them.
 */
#include "config/GameConstants.h"
#include "economy/GameManager.h"
#include "economy/RoomHost.h"
#include "economy/Saturated.h"
#include "economy/rooms/ItemInventory.h"

namespace {

/// The row of that number, counted from 1; one that is missing is logged.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int number, std::string_view what) {
    // Number 1 is the element at index 0; 0 and size + 1 both give null. The pointer leads into
    // the caller's vector and is good only while that vector is unchanged.
    if (number >= 1 && number <= std::ssize(rows)) return &rows[number - 1];
    Log::Warning("[GameManager] There is no row {} among the {}", number, what);
    return nullptr;
}

}  // namespace

int GameManager::GetBeautyToUnlockStarForRoom(int roomNumber, int star) const {
    const std::vector<int>* thresholds = FindRow(roomStarUnlocks, roomNumber, "rooms of starUnlocks");
    if (!thresholds) return 0;
    // A star above the last one is answered with the last threshold: with 5 thresholds, star 7
    // gives the fifth. Star 0 is not raised to 1 and gives 0 with a warning.
    const int* threshold = FindRow(*thresholds, std::min<int>(star, thresholds->size()), "stars of starUnlocks");
    return threshold ? *threshold : 0;
}

int GameManager::GetStarsUnlockedWithBeautyForRoom(int roomNumber, int roomBeauty) const {
    const std::vector<int>* thresholds = FindRow(roomStarUnlocks, roomNumber, "rooms of starUnlocks");
    // Counts down from the top star until its threshold is met. With thresholds 10, 25 and 60, a
    // beauty of 30 fails 60 and meets 25, which gives 2 stars; exactly 25 also gives 2.
    int star = thresholds ? static_cast<int>(thresholds->size()) : 0;
    while (star > 0 && roomBeauty < (*thresholds)[star - 1]) --star;
    return star;
}

int GameManager::CalculateRoomStars(std::string_view sceneName, int roomBeauty) const {
    const int index = roomSelection->IndexOf(sceneName);
    // IndexOf counts from 0 and the tables from 1, hence the added one. An unknown scene has no
    // stars.
    return index < 0 ? 0 : GetStarsUnlockedWithBeautyForRoom(index + 1, roomBeauty);
}

int GameManager::GetStarsToUnlockRoom(int roomNumber) const {
    const RoomUnlockData* row = FindRow(roomUnlockList, roomNumber, "rooms of roomUnlocks");
    return row ? row->starsToUnlock : 0;
}

int GameManager::GetNumRoomsUnlockedForStars(int starCount) const {
    // Counts the rooms before the first locked one. With 0, 5 and 12 stars needed, 7 stars give 2
    // rooms; a cheaper room behind a locked one would not count.
    const auto isLocked = [starCount](const RoomUnlockData& room) { return room.starsToUnlock > starCount; };
    return static_cast<int>(std::ranges::find_if(roomUnlockList, isLocked) - roomUnlockList.begin());
}

StarUnlockRewards GameManager::GetStarUnlockRewards(int roomNumber, int star) const {
    const std::vector<StarUnlockRewards>* room = FindRow(starRewards, roomNumber, "rooms of starUnlockRewards");
    const StarUnlockRewards* row = room ? FindRow(*room, star, "stars of starUnlockRewards") : nullptr;
    // Without a row the caller still gets an object for the room and star it asked about, with its
    // first member empty.
    return row ? *row : StarUnlockRewards{{}, roomNumber, star};
}

int GameManager::CalculateBuildingsBeauty(const BuildingEntryList& buildings) {
    // Added up in 64 bits and only then brought into the range of int, so that a large sum cannot
    // overflow on the way.
    std::int64_t sum = 0;
    for (const BuildingEntryList::BuildingEntry& entry : buildings.list) {
        sum += ItemInventory::GetBeautyPoints(entry.prefabID);
    }
    return Saturated(sum);
}

void GameManager::CalculateCurrentRoomBeauty() {
    if (!IsInCastle()) return;
    if (RoomHost::Current().IsBeautyMeterLocked()) {
        // The helper takes itself off this event when it has run, so a postponed calculation does
        // not repeat at later unlocks.
        RoomHost::Current().BeautyMeterUnlocked()->Subscribe(this, &GameManager::CalculateCurrentRoomBeautyHelper);
    } else {
        CalculateCurrentRoomBeautyHelper();
    }
}

void GameManager::CalculateCurrentRoomBeautyHelper() {
    RoomHost& host = RoomHost::Current();
    for (std::size_t position = 0; position < createdBuildings.list.size(); ++position) {
        // Only logged: the sum below goes by prefabID, so an entry whose object could not be made
        // still adds its beauty.
        if (!createdBuildings.list[position].building) Log::Info("Missing building #{}", position);
    }
    beauty = CalculateBuildingsBeauty(createdBuildings);
    if (debugBeautyOffset && !GameConstants::IsProduction()) beauty += debugBeautyOffset(lastCastleScene);
    stars = CalculateRoomStars(lastCastleScene, beauty);

    RoomData& room = roomSelection->roomsData[lastCastleScene];
    // The difference keeps totalStars right without adding up all rooms again: going from 2 stars
    // to 3 adds 1, and falling back to 2 takes it away.
    if (const int gained = stars - room.roomStars; gained != 0) {
        room = {.roomStars = stars, .roomBeauty = beauty};
        roomSelection->totalStars += gained;
        UpdateMaxNumberStarsPerRoom(CurrentRoomIndex(), stars);
        if (gained > 0) roomSelection->UpdateNewRoomsToUnlock();
        if (gained < 0 && IsInCastle()) host.ShowLostStarToaster();
    }

    host.UpdateBeautyMeter();
    host.CheckForNewRoomToUnlockAndStarMilestonesToShow(CurrentRoomIndex());
    if (Event<>* unlocked = host.BeautyMeterUnlocked()) {
        unlocked->Unsubscribe(this, &GameManager::CalculateCurrentRoomBeautyHelper);
    }
}

void GameManager::UpdateMaxNumberStarsPerRoom(int roomIndex, int starCount) {
    int& record = maxNumberStarPerRoom[roomIndex];
    // The record only rises: with 3 stored, a count of 2 leaves it at 3. A room without a record
    // starts from 0.
    Store(record, std::max(record, starCount));
}

void GameManager::UpdateRewardedNumberStarsPerRoom(int roomIndex, int starCount) {
    int& record = rewardedNumberStarPerRoom[roomIndex];
    Store(record, std::max(record, starCount));
}

void GameManager::DustRoom() {
    // Dusting a room twice changes nothing in the set. RevealedCharacters reads it to decide whose
    // character appears.
    dustedRooms.insert(lastCastleScene);
    SetDirty();
}

void GameManager::ShowStarObjective() { RoomHost::Current().ShowStarMenu(); }
