#include "economy/GameManager.h"
#include "economy/rooms/BuildingEntryList.h"
#include "engine/world/Templates.h"
#include "game/RoomTest.h"
#include "rooms/characters/Character.h"
#include "save/SaveManager.h"

using testing::Contains;

namespace {

using CastleRoomsKind = Character::Characters;

/// Each room after the first two, by its index: the one who lives there, and the stars of the rooms before it with
/// which a player who spends the coins as they come reaches it.
struct LaterRoom {
    int index;
    CastleRoomsKind resident;
    std::vector<int> starsBefore;
    /// Empty where the room keeps whatever was playing.
    std::string music;
};

void PrintTo(const LaterRoom& room, std::ostream* out) { *out << "room " << room.index + 1; }

/// Starts where a player stands who has furnished the rooms before this one up to their stars, all of them paid.
class CastleRoomsTest : public RoomTest, public testing::WithParamInterface<LaterRoom> {
protected:
    void SetUp() override {
        EnterCastle([this] {
            int uid = 1;
            for (int room = 0; room < Room().index; ++room) {
                const std::string scene = Player().RoomScenes().at(room);
                const int stars = Room().starsBefore.at(room);
                SaveManager::Instance()->SetString("buildings" + scene, ToJson(LayoutFor(room, stars, uid)).Dump());
                Player().SetLastCastleScene(scene);
                Player().DustRoom();
                Player().UpdateMaxNumberStarsPerRoom(room, stars);
                Player().UpdateRewardedNumberStarsPerRoom(room, stars);
            }
            while (Player().NextBuildingID() < uid) {
            }
            Player().SetLevel(70);
            Player().SetCoins(20000);
        });
    }

    static const LaterRoom& Room() { return GetParam(); }
    static std::string Scene() { return Player().RoomScenes().at(Room().index); }

    /// The room's items in the shop's order, each on its own spot, until their beauty earns that many stars.
    static BuildingEntryList LayoutFor(int room, int stars, int& uid) {
        const int beautyNeeded = Player().GetBeautyToUnlockStarForRoom(room + 1, stars);
        const Ref<SceneObject> spots =
            Templates::LoadScene(Player().RoomScenes().at(room))->FindChild("Room/ItemSpots");
        BuildingEntryList layout;
        for (int beauty = 0; const ShopObject& item : Player().SortedItemList()) {
            if (beauty >= beautyNeeded) break;
            if (item.GetShopRoomIndex() != room) continue;
            const Ref<SceneObject> spot = spots->FindChild(item.prefabID);
            const Vec3 at = spot->Position();
            const glm::ivec3 turn = glm::round(spot->EulerAngles());
            layout.list.push_back({.x = at.x,
                                   .y = at.y,
                                   .z = at.z,
                                   .rx = turn.x,
                                   .ry = turn.y,
                                   .rz = turn.z,
                                   .prefabID = item.prefabID,
                                   .UID = uid++});
            beauty += item.beauty;
        }
        return layout;
    }

    static bool LivesHere(CastleRoomsKind kind) {
        for (const Ref<Character>& character : FindComponents<Character>()) {
            if (character->CharacterType() == kind) return true;
        }
        return false;
    }

    /// The shop's page of this room, in its order, up to the first star.
    void BuyTheFirstStar() {
        for (const ShopObject& item : Player().SortedItemList()) {
            if (Player().Stars() > 0) return;
            if (item.GetShopRoomIndex() != Room().index) continue;
            Buy(item.prefabID);
        }
    }
};

TEST_P(CastleRoomsTest, TheRoomOpensByItsStarsThroughItsDoorAndKeepsWhatItWasGiven) {
    // A player who has come this far is owed the gift for what is new, which comes first.
    Press("ChangelogPopup(Clone)/Panel/Answers/Ok");
    Press("NewRoomUnlockedPopup3d(Clone)/Panel/Answers/Ok");
    Do("until scene Doors_2");
    EXPECT_THAT(game->TakeSounds(), Contains("Room_unlock_sfx"));
    Do(fmt::format("until scene {}", Scene()));
    WaitForRoom();
    const std::vector<std::string> sounds = game->TakeSounds();
    const auto music = std::ranges::find_if(sounds, [](const std::string& event) { return event.ends_with("_music"); });
    EXPECT_EQ(music == sounds.end() ? "" : *music, Room().music);
    EXPECT_FALSE(Player().IsRoomDusted());
    EXPECT_FALSE(LivesHere(Room().resident)) << "before the reveal";
    EXPECT_TRUE(Shows("Hint"));

    Do("wipe");
    Do("wait 2");
    EXPECT_TRUE(LivesHere(Room().resident));
    Do("wait 20");  // the story of the room's opening
    // After dust, the story ends on the room's first mission.
    if (Shows("StarMenuPopup(Clone)/Panel/Ok")) Tap("StarMenuPopup(Clone)/Panel/Ok");

    const std::int64_t coins = Player().Coins();
    BuyTheFirstStar();
    ASSERT_EQ(Player().Stars(), 1);
    Press("StarMilestonePopup(Clone)/Panel/Answers/Ok");
    EXPECT_EQ(Player().RewardedNumberStarPerRoom().at(Room().index), 1);
    const std::int64_t afterTheStar = Player().Coins();
    EXPECT_LT(afterTheStar, coins);
    const Json before = Do("player");

    game->Restart();
    Tap("Play");
    WaitForRoom();
    EXPECT_EQ(Player().LastCastleScene(), Scene());
    EXPECT_TRUE(Player().IsRoomDusted());
    EXPECT_FALSE(Shows("Hint")) << "its dust or frost is gone";
    EXPECT_TRUE(LivesHere(Room().resident));
    Do("wait 3");
    EXPECT_FALSE(Shows("StarMilestonePopup")) << "a star is paid once";
    const Json after = Do("player");
    for (const char* field : {"coins", "stars", "beauty", "placed"}) {
        EXPECT_EQ(after[field].Dump(), before[field].Dump()) << field;
    }
}

INSTANTIATE_TEST_SUITE_P(EachLaterRoom, CastleRoomsTest,
                         testing::Values(LaterRoom{2, CastleRoomsKind::Tickwell, {2, 2}, "dining_music"},
                                         LaterRoom{3, CastleRoomsKind::Featherin, {2, 2, 3}, "lib_music"},
                                         LaterRoom{4, CastleRoomsKind::MrsBrewly, {2, 2, 3, 3}, ""}));

}  // namespace
