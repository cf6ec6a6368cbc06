/*
 * Plays small boards on which a scoop that is hit leaves its cell for a matching slot of a cone.
 * The fixture lays out one board with a known swap, and a test then fixes with Want what the cone
 * asks for before it hits a scoop. A slot closes as the scoop sets off, but the cone is finished
 * once the last scoop has landed, so the tests wait between the two. A full cone flies to the goal
 * and a new one stands on the same cells.
 */
#include "board/goals/WinConditionList.h"
#include "features/objects/ice_cream/IceCreamConeTile.h"
#include "features/objects/ice_cream/IceCreamManager.h"
#include "features/objects/ice_cream/IceCreamScoopTile.h"
#include "features/objects/ice_cream/WinDestroyTilesIceCream.h"
#include "support/board/BoardTest.h"

namespace {

class IceCream : public BoardTest {
protected:
    /// A red scoop at [1,3], beside which [2,2] with [3,2] makes a run, and a cone on [1,4] and [2,4].
    void StartWithCone(std::string win = {}) {
        // Swapping [2,2] with [3,2] brings a red up, so [2,1], [2,2] and [2,3] are red, and the
        // last of them lies right under the scoop.
        Start({"Y B G O G", "P G R R O", "P R B R B", "O Y R Y G"},
              {.win = std::move(win), .specials = "Tile(1,3,IceCreamScoopTile,Red);Tile(2,4,IceCreamConeTile,None)"});
        cone = TileAt({2, 4}).As<IceCreamConeTile>();
        ASSERT_TRUE(cone);
    }
    // Replaces what the cone has drawn by a fixed list, one slot for each colour. Equal minimum
    // and maximum pin the number of slots, the size is read before the move empties the list, and
    // InitScoops comes last because it works from these fields.
    static void Want(const Ref<IceCreamConeTile>& cone, std::vector<TileColorType> colors) {
        cone->minNumScoops = cone->maxNumScoops = static_cast<int>(colors.size());
        cone->scoopSlotsTypes = std::move(colors);
        cone->InitScoops(false);
    }

    Ref<IceCreamConeTile> cone;
};

TEST_F(IceCream, AMatchBesideAScoopSendsItIntoTheSlotOfItsColour) {
    StartWithCone();
    EXPECT_EQ(TileAt({1, 4}), cone) << "it stands on the cell above as well";
    Want(cone, {TileColorType::Blue, TileColorType::Red, TileColorType::Green});
    const Ref<NormalTile> scoop = TileAt({1, 3});
    const int& hits = CountOf(IceCreamScoopTile::OnIceCreamScoopTileDestroy);
    Swap({2, 2}, {3, 2});
    Wait(1.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(scoop);
    EXPECT_EQ(cone->NumOpenSlots(), 2);
    EXPECT_EQ(cone->Slots().at(1).second, TileColorType::Count) << "the red one, in the middle";
    EXPECT_FALSE(cone->isFinished);
    EXPECT_EQ(FindLooseEnds(), std::vector<std::string>{});
}

TEST_F(IceCream, AScoopGoesToTheConeWithFewestOpenSlotsAndFliesOnlyOnce) {
    StartWithCone();
    const Ref<IceCreamConeTile> other =
        Factory()
            .SpawnSpecificTileAt({3, 0}, TileSpawnType::IceCreamConeTile, TileColorType::None)
            .As<IceCreamConeTile>();
    // Both cones want one red, so the number of open slots decides: 3 against 4 sends the scoop to
    // the other cone.
    Want(cone, {TileColorType::Red, TileColorType::Blue, TileColorType::Green, TileColorType::Green});
    Want(other, {TileColorType::Red, TileColorType::Blue, TileColorType::Green});
    const Ref<IceCreamScoopTile> scoop = TileAt({1, 3}).As<IceCreamScoopTile>();
    const int& hits = CountOf(IceCreamScoopTile::OnIceCreamScoopTileDestroy);
    scoop->SetHP(0);
    scoop->SetHP(-1);
    EXPECT_EQ(hits, 1) << "a second hit below nothing is ignored";
    // No time has passed since the hit, so the slot is taken when the scoop leaves, not when it
    // lands.
    EXPECT_EQ(other->NumOpenSlots(), 2);
    EXPECT_EQ(cone->NumOpenSlots(), 4);
}

TEST_F(IceCream, AScoopThatNoConeWantsIsDestroyed) {
    StartWithCone();
    Want(cone, {TileColorType::Blue, TileColorType::Blue, TileColorType::Green});
    const Ref<NormalTile> scoop = TileAt({1, 3});
    Hit({1, 3});
    EXPECT_FALSE(scoop);
    EXPECT_EQ(cone->NumOpenSlots(), 3);
}

// The completing cone is not yet counted when the respawn is decided, so one more comes after the last.
TEST_F(IceCream, AFullConeFliesToTheGoalAndAFreshOneTakesItsCells) {
    StartWithCone("Cones(1)");
    Want(cone, {TileColorType::Red, TileColorType::Red, TileColorType::Red});
    const int& reached = CountOf(IceCreamConeTile::OnIceCreamConeTileReachedObjective);
    for (int slot = 0; slot < 3; ++slot) {
        const Ref<IceCreamScoopTile> scoop =
            Factory()
                .SpawnSpecificTileAt({0, slot}, TileSpawnType::IceCreamScoopTile, TileColorType::Red)
                .As<IceCreamScoopTile>();
        // Setting the HP to 0 sends the scoop off without a match.
        scoop->SetHP(0);
        if (slot < 2) {
            Wait(1.5f);
            EXPECT_FALSE(cone->isFinished) << "not before the last scoop has landed";
        }
    }
    // Leaves time for the last scoop to land, the cone to reach the goal and its successor to
    // appear.
    Wait(4);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(cone);
    EXPECT_EQ(Logic().winConditions->GetNumberLeft(0), "1 / 1");
    const Ref<IceCreamConeTile> fresh = TileAt({2, 4}).As<IceCreamConeTile>();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(TileAt({1, 4}), fresh);
    EXPECT_FALSE(fresh->isFinished);
}

TEST_F(IceCream, WithNoWeightEverySlotIsRed) {
    StartWithCone();
    const Ref<IceCreamManager> manager = IceCreamManager::Instance();
    // With weights that add up to nothing no draw can pick a colour, so red is the fallback and a
    // warning is logged.
    manager->coneScoopsProbabilities = {0, 0, 0};
    EXPECT_EQ(manager->GetRandomConeScoopType(), TileColorType::Red);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("we should have already chosen a type")));
}

}  // namespace
