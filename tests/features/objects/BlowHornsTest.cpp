/*
 * Tests a horn that covers three cells in an L and, when matched beside or destroyed, blows wind
 * from its end cell along a straight line. StartWithHorn places it by kind and colour, which
 * together decide where the end lies and which way the wind goes, and FinishBlow waits for the
 * blow and its aftermath. The boards then put gems, a sun, a pusher or a barrier in the wind's
 * path, or give the horn no end cell at all.
 */
#include "features/objects/blow_horn/BlowHornTile.h"
#include "features/objects/blow_horn/BlowHornTileWindController.h"
#include "features/objects/pusher/PusherTile.h"
#include "features/objects/sun/SunTile.h"
#include "support/board/BoardTest.h"

namespace {

using testing::HasSubstr;

class BlowHorns : public BoardTest {
protected:
    /// `Red` is the horn that blows right from the cell below and to the right of its own.
    void StartWithHorn(const BoardRows& rows, BoardCoord place, std::string_view kind = "BlowHornTile",
                       std::string_view color = "Red", BoardSetup setup = {}) {
        // The horn's entry goes first and the caller's specials follow after a semicolon, for
        // example "Tile(1,1,BlowHornTile,Red);Tile(2,4,PusherTile,None)". With no specials the
        // semicolon is left out too.
        setup.specials = fmt::format("Tile({},{},{},{}){}{}", place.row, place.col, kind, color,
                                     setup.specials.empty() ? "" : ";", setup.specials);
        Start(rows, setup);
        horn = TileAt(place).As<BlowHornTile>();
        // A failure here returns from the helper only; the calling test would go on.
        ASSERT_TRUE(horn);
    }
    void FinishBlow() {
        // The horn stays on the board after a blow, so its own state tells when the wind has
        // ended.
        ASSERT_TRUE(StepUntil([&] { return !horn->IsBlowing(); }));
        Settle();
    }

    Ref<BlowHornTile> horn;
};

TEST_F(BlowHorns, ItCoversItsLAndAMatchBesideItBlowsOnceClearingFourGemsFromItsEnd) {
    // Taken before the level starts, since the gems under the horn are replaced during the start.
    const int& destroyed = CountOf(Match3Tile::OnAnyTileDestroyed);
    StartWithHorn({"Y B R O P G B Y", "G . P G O Y G O", "O P Y B R G O B", "B G O P Y P Y P", "Y G B O Y P B G",
                   "P O G B O G Y O"},
                  {1, 1});
    EXPECT_EQ(TileAt({2, 1}), horn);
    EXPECT_EQ(TileAt({2, 2}), horn);
    EXPECT_EQ(destroyed, 0) << "the gems it covers give way without a word";
    EXPECT_EQ(horn->EndBoardPiece()->BoardPosition(), (BoardCoord{2, 2}));
    EXPECT_EQ(horn->OrientationController().WindDirection(), (Vec3{1, 0, 0}));
    // The end is in column 2, so the four gems in reach are in columns 3 to 6. The one in column 7
    // has to survive.
    const std::vector<Ref<NormalTile>> ahead{TileAt({2, 3}), TileAt({2, 4}), TileAt({2, 5}), TileAt({2, 6})};
    const Ref<NormalTile> beyond = TileAt({2, 7});
    const int& blows = CountOf(BlowHornTile::OnBlowHornTileHit);

    // The greens then stand in rows 3 to 5, the topmost touching the horn's cell at (2,1).
    Swap({5, 1}, {5, 2});  // greens up column 1, under the horn's middle
    FinishBlow();
    EXPECT_EQ(blows, 1);
    for (const Ref<NormalTile>& tile : ahead) EXPECT_FALSE(tile);
    EXPECT_TRUE(beyond);
    EXPECT_TRUE(horn->IsInPlace());
    EXPECT_EQ(TileAt({2, 2}), horn);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

TEST_F(BlowHorns, EachOrientationFindsItsCellsAndWind) {
    struct Case {
        std::string_view kind;
        std::string_view color;
        BoardCoord end;
        Vec3 wind;
    };
    // Each of the four diagonal neighbours of the horn's cell serves as the end twice, with a
    // different wind each time.
    const std::vector<Case> cases{
        {"BlowHornTile", "Red", {3, 3}, {1, 0, 0}},         {"BlowHornTile", "Green", {3, 1}, {-1, 0, 0}},
        {"BlowHornTile", "Blue", {3, 1}, {0, -1, 0}},       {"BlowHornTile", "Yellow", {1, 1}, {0, 1, 0}},
        {"BlowHornTile", "Orange", {1, 1}, {-1, 0, 0}},     {"BlowHornTile", "Purple", {1, 3}, {1, 0, 0}},
        {"BlowHornTileExtended", "Red", {1, 3}, {0, 1, 0}}, {"BlowHornTileExtended", "Green", {3, 3}, {0, -1, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.kind, each.color));
        // The centre of a five by five board has all four diagonal neighbours, so every case fits.
        StartWithHorn({"? ? ? ? ?", "? ? ? ? ?", "? ? . ? ?", "? ? ? ? ?", "? ? ? ? ?"}, {2, 2}, each.kind, each.color);
        EXPECT_EQ(horn->EndBoardPiece()->BoardPosition(), each.end);
        EXPECT_EQ(TileAt(each.end), horn);
        EXPECT_EQ(horn->OrientationController().WindDirection(), each.wind);
        EXPECT_EQ(EnumName(horn->DefaultRuleEntry().spawnColor), each.color);
    }
}

TEST_F(BlowHorns, ASunIsCarriedUpToFiveCellsFromTheEndAndAPusherStopsTheWindAndFiresAlongIt) {
    StartWithHorn({"Y B R O P G B Y", "G . P G O Y G O", "O P Y 1608 R G O B", "B G O P Y P Y P", "Y G B O Y P B G",
                   "P O G B O G Y O"},
                  {1, 1});
    const Ref<NormalTile> sun = TileAt({2, 3});
    ASSERT_TRUE(sun.Is<SunTile>());
    Swap({5, 1}, {5, 2});
    FinishBlow();
    ASSERT_TRUE(sun);
    // The wind carries it at its own speed for the rest of the blow, and never past five cells from the end.
    EXPECT_EQ(sun->BoardPiece()->BoardPosition().row, 2);
    // Five cells from the end in column 2 is column 7, the last one on this board. How far the sun
    // gets depends on timing, so only a lower bound is checked.
    EXPECT_GE(sun->BoardPiece()->BoardPosition().col, 5);
    EXPECT_EQ(sun->LocalPosition().x, sun->BoardPiece()->LocalPosition().x);
    EXPECT_TRUE(sun->IsOnItsCell());
    // The push must leave nothing behind: the sun is at rest on its own cell and no longer marked
    // as pushed.
    EXPECT_FALSE(sun->isBeingPushed);
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());

    StartWithHorn({"Y B R O P G B Y", "G . P G O Y G O", "O P Y B R G O B", "B G O P Y P Y P", "Y G B O Y P B G",
                   "P O G B O G Y O"},
                  {1, 1}, "BlowHornTile", "Red", {.specials = "Tile(2,4,PusherTile,None)"});
    const Ref<PusherTile> pusher = TileAt({2, 4}).As<PusherTile>();
    const Ref<NormalTile> pastThePusher = TileAt({2, 6});
    std::vector<OrthogonalTileSides> sides;
    PusherTile::OnPusherTileHit.Subscribe(this, [&](PusherTile& hit) { sides.push_back(hit.PushDirection()); });
    // Destroying the horn makes it blow without a match, and the horn itself remains.
    horn->Destroy();
    FinishBlow();
    ASSERT_EQ(sides.size(), 1U);
    // Told the wind's axis, it fires along it.
    EXPECT_TRUE(sides[0] == OrthogonalTileSides::Left || sides[0] == OrthogonalTileSides::Right);
    EXPECT_TRUE(pastThePusher) << "the pusher stops the wind";
    // The gem in column 3 and the pusher in column 4.
    EXPECT_EQ(horn->WindController().HitTileCount(), 2);
}

TEST_F(BlowHorns, OneWhoseEndIsOffTheBoardSaysSoAndNeverBlows) {
    // A red horn's end lies one row down and one column right, here (3,3), outside a three by
    // three board.
    StartWithHorn({"? ? ?", "? ? ?", "? ? ."}, {2, 2}, "BlowHornTile", "Red");
    // The errors from the start are collected first, so the later check sees the one that the
    // attempt to blow adds.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), HasSubstr("Need to exist a board piece"));
    const int& blows = CountOf(BlowHornTile::OnBlowHornTileHit);
    horn->Destroy();
    EXPECT_EQ(blows, 0);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("has no end cell")));
    EXPECT_TRUE(horn->IsInPlace());
}

TEST_F(BlowHorns, AfterFreeFallHitsDoNothing) {
    StartWithHorn({"? ? ? ?", "? . ? ?", "? ? ? ?", "? ? ? ?"}, {1, 1});
    const int& blows = CountOf(BlowHornTile::OnBlowHornTileHit);
    // The event is raised by hand in place of playing a level to that point.
    Logic().OnFreeFall.RaiseEvent();
    horn->Destroy();
    EXPECT_EQ(blows, 0);
    EXPECT_FALSE(horn->CanBlow());
}

TEST_F(BlowHorns, ABarrierOneCellFromTheEndBreaksTheSnowballAtOnceAndShortensTheWind) {
    StartWithHorn({"Y B R O P G", "G . P G O Y", "O P Y B R G", "B G O P Y P"}, {1, 1}, "BlowHornTile", "Red",
                  {.specials = "Tile(2,3,GeyserTile,None)"});
    // The barrier stands in column 3, right after the end cell, so this gem in column 4 is
    // sheltered by it.
    const Ref<NormalTile> beyond = TileAt({2, 4});
    horn->Destroy();
    ASSERT_TRUE(StepUntil([&] { return horn->WindController().HasHitBarrier(); }));
    // The barrier itself is the one tile counted as hit.
    EXPECT_EQ(horn->WindController().HitTileCount(), 1);
    EXPECT_FALSE(horn->SnowballTransform()->IsActiveSelf());
    Wait(0.3f);
    EXPECT_LT(horn->WindTransform()->LocalScale().x, 0.5f) << "the wind shrinks towards its shortest form";
    FinishBlow();
    EXPECT_TRUE(beyond);
    EXPECT_EQ(horn->WindTransform()->LocalScale().x, 1) << "and is whole again for the next blow";
    EXPECT_THAT(FindLooseEnds(), testing::IsEmpty());
}

}  // namespace
