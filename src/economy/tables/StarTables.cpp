/*
 * Loads what the stars of each room need and pay, and how many stars open a room. The two star
 * files are grouped by ReadByRoom into one list per room, room 1 at index 0. Room unlocks are read
 * by a loop of their own, because there a bad row must end the reading instead of being skipped.
 */
#include "economy/tables/StarTables.h"

#include "economy/Saturated.h"
#include "economy/tables/TableReading.h"

using namespace TableReading;

namespace {

/// A file whose rows come room by room, from room 1 and without gaps.
template <class Row>
std::vector<std::vector<Row>> ReadByRoom(std::string_view fileId) {
    std::vector<std::vector<Row>> rooms;
    for (const Row& row : ReadRecords<Row>(fileId, fileId)) {
        // A row may belong to a room already begun or to the next new one. After rooms 1 and 2, a
        // row of room 3 opens a list, while one of room 4 is refused, since it would leave a gap
        // in the indices.
        if (row.room < 1 || row.room > std::ssize(rooms) + 1) {
            // The exception is not thrown; it only carries the reason to the log.
            ReportBadRow(fileId, ToJson(row).Dump(), std::out_of_range("its room is out of order"));
            continue;
        }
        if (row.room > std::ssize(rooms)) rooms.emplace_back();
        rooms[row.room - 1].push_back(row);
    }
    return rooms;
}

}  // namespace

void StarData::Describe(TypeBuilder<StarData>& type) {
    type.Field("room", &StarData::room).Field("star", &StarData::star);
    type.Field("beautyToUnlock", &StarData::beautyToUnlock);
}

void RoomUnlockData::Describe(TypeBuilder<RoomUnlockData>& type) {
    type.Field("room", &RoomUnlockData::room).Field("starsToUnlock", &RoomUnlockData::starsToUnlock);
}

void StarUnlockRewards::Describe(TypeBuilder<StarUnlockRewards>& type) {
    type.Base<Rewards>().Field("room", &StarUnlockRewards::room).Field("star", &StarUnlockRewards::star);
}

std::vector<std::vector<int>> LoadStarsData() {
    std::vector<std::vector<int>> thresholds;
    for (const std::vector<StarData>& room : ReadByRoom<StarData>("starUnlocks")) {
        std::vector<int>& ofRoom = thresholds.emplace_back();
        // Summed in 64 bits, so that adding up large int values does not overflow before
        // Saturated.
        std::int64_t sum = 0;
        for (const StarData& star : room) {
            sum += star.beautyToUnlock;
            // Each star gets the running total of its room: needs of 10, 15 and 20 become 10, 25
            // and 45. The order of the rows decides, not their star numbers.
            ofRoom.push_back(Saturated(sum));
        }
    }
    return thresholds;
}

// Rooms open in the order of their rows, so a room whose row is refused stays closed, and so do those after it.
std::vector<RoomUnlockData> LoadRoomUnlockData() {
    std::vector<RoomUnlockData> rooms;
    for (const Json& row : RecordsOf("roomUnlocks", "roomUnlocks")) {
        try {
            const RoomUnlockData room = FromJson<RoomUnlockData>(row, "roomUnlocks");
            RequireAtLeast("starsToUnlock", room.starsToUnlock, 0);
            rooms.push_back(room);
        } catch (const std::exception& failure) {
            ReportBadRow("roomUnlocks", row.Dump(), failure);
            break;
        }
    }
    return rooms;
}

std::vector<std::vector<StarUnlockRewards>> LoadStarUnlockRewardsData() {
    return ReadByRoom<StarUnlockRewards>("starUnlockRewards");
}
