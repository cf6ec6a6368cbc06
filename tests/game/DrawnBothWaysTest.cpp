#include <algorithm>
#include <cstring>
#include <functional>
#include <span>

#include "core/visual/camera/ImageEffectFadeBase.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/gl/Device.h"
#include "game/GameTest.h"

namespace {

/// Plays the lions under their vines to its win panel, drawing every frame as a window does, and now and then draws
/// the frame again with a shortcut of the renderer switched off, to count the rows where the two differ.
class DrawnBothWaysTest : public GameTest {
protected:
    void PlayComparing(bool& shortcut, int comparedEvery) {
        switchedShortcut = &shortcut;
        everyNth = comparedEvery;
        Start({.seed = 3});
        Do("level 27");
        game->OnStepped.Subscribe(this, &DrawnBothWaysTest::DrawAndCompare);
        Do("bot greedy");
        Do("wait 3");
        game->OnStepped.UnsubscribeAll(this);
    }

    enum class Likeness { exact, withinAStep, withinTwoSteps };
    /// Plays comparing over more than a hundred frames, and expects the two ways to look alike in every one of them.
    void ExpectAlikeBothWays(bool& shortcut, int comparedEvery, Likeness likeness) {
        PlayComparing(shortcut, comparedEvery);
        EXPECT_GT(compared, 100);
        const int rowsOff[] = {differentRows, rowsOffByMoreThanAStep, rowsOffByMoreThanTwoSteps};
        EXPECT_EQ(rowsOff[static_cast<int>(likeness)], 0);
    }

    int compared = 0;
    /// Of the kept layers, in the frames drawn with every shortcut.
    int piecesApart = 0;
    int differentRows = 0;
    /// Of those, where some pixel differs by more than one step in some channel, and by more than two.
    int rowsOffByMoreThanAStep = 0;
    int rowsOffByMoreThanTwoSteps = 0;

private:
    void DrawAndCompare() {
        piecesApart += Offscreen::Draw().piecesApart;
        if (++frame % everyNth != 0) return;
        const Bitmap shortened = Offscreen::LastFrame();
        *switchedShortcut = false;
        Offscreen::Draw();
        *switchedShortcut = true;
        const Bitmap whole = Offscreen::LastFrame();
        for (int y = 0; y < shortened.Height(); ++y) {
            if (std::memcmp(shortened.Row(y), whole.Row(y), sizeof(Pixel) * shortened.Width()) == 0) continue;
            ++differentRows;
            const std::span shortRow(shortened.Row(y), shortened.Width());
            const auto isOffByMoreThan = [](int steps) {
                return [steps](const Pixel& one, const Pixel& other) {
                    const auto off = [steps](uint8_t a, uint8_t b) { return std::abs(a - b) > steps; };
                    return off(one.r, other.r) || off(one.g, other.g) || off(one.b, other.b) || off(one.a, other.a);
                };
            };
            const std::span wholeRow(whole.Row(y), whole.Width());
            if (!std::ranges::equal(shortRow, wholeRow, std::not_fn(isOffByMoreThan(1)))) ++rowsOffByMoreThanAStep;
            if (!std::ranges::equal(shortRow, wholeRow, std::not_fn(isOffByMoreThan(2)))) ++rowsOffByMoreThanTwoSteps;
        }
        ++compared;
    }

    bool* switchedShortcut = nullptr;
    int everyNth = 1;
    int frame = 0;
};

class PictureLevelsTest : public DrawnBothWaysTest {};
class ShrunkCopiesTest : public DrawnBothWaysTest {};
class HiddenLayersTest : public DrawnBothWaysTest {};
class LightOrderTest : public DrawnBothWaysTest {};
class PutOffPicturesTest : public DrawnBothWaysTest {};
class SliverLayersTest : public DrawnBothWaysTest {};
class CutOccludersTest : public DrawnBothWaysTest {};
class FadePartsTest : public DrawnBothWaysTest {};
class ClearCornersTest : public DrawnBothWaysTest {};
class RestlessPiecesTest : public DrawnBothWaysTest {};
class HandOverTest : public DrawnBothWaysTest {};

// Gems grow, shrink and fly to the goal while the lions walk under their vines, and the level ends with its win panel:
// pictures read from their own level alone look as if read through their levels.
TEST_F(PictureLevelsTest, PicturesReadFromTheirOwnLevelLookAsIfReadThroughTheirLevels) {
    ExpectAlikeBothWays(Gl::Device::readsOwnLevels, 5, Likeness::exact);
}

// The gems burst into sparks that shrink as they fly: those read from a copy of the level that the driver would read
// look as if read through their levels, to within the rounding of where between two texels a pixel falls, which on
// the edge of a spark, where a channel drops by a hundred and more from one pixel to the next, comes to two steps.
TEST_F(ShrunkCopiesTest, SparksReadFromACopyOfTheirLevelLookAsIfReadThroughTheirLevels) {
    ExpectAlikeBothWays(Gl::Device::readsShrunkCopies, 5, Likeness::withinTwoSteps);
}

// The gems burst into sparks, some of which shrink past a change of level while others do not: the light that each
// system adds looks the same added in any order.
TEST_F(LightOrderTest, SparksAddedOutOfOrderLookAsIfAddedInOrder) {
    ExpectAlikeBothWays(DrawList::addsLightInAnyOrder, 5, Likeness::exact);
}

// Shards and sparks shrink past a change of level among others that do not, over gems, vines and lions: those read
// through their levels look the same put off past what lies elsewhere on the screen.
TEST_F(PutOffPicturesTest, PicturesPutOffPastWhatLiesElsewhereLookAsIfDrawnInOrder) {
    ExpectAlikeBothWays(Gl::Device::putsOffReadingThroughLevels, 5, Likeness::exact);
}

// The interface's panels slide out as the level is won, but for an edge of each: painted afresh in every frame, that
// sliver looks as it does kept on a layer of its own.
TEST_F(SliverLayersTest, AKeptLayerThatShowsASliverLooksTheSamePaintedAfresh) {
    ExpectAlikeBothWays(FrameRenderer::paintsSliversAfresh, 3, Likeness::exact);
}

// New gems drop in from behind the masks over the board's spawners: the masks cut out of the gems behind them look
// as if drawn into a depth buffer, to within a step of rounding where a cut falls.
TEST_F(CutOccludersTest, GemsCutWhereTheSpawnersHideThemLookAsIfHiddenByADepthBuffer) {
    ExpectAlikeBothWays(DrawList::cutsOccluded, 5, Likeness::withinAStep);
}

// Halos turn about the special tiles, rings close in as they appear and shades fall behind the cheers, all of them
// round pictures in square ones: drawn without their clear corners, they look as if drawn whole, to within the
// rounding of where between two texels a pixel falls, which the triangles of another shape work out a little apart.
TEST_F(ClearCornersTest, PicturesDrawnWithoutTheirClearCornersLookAsIfDrawnWhole) {
    ExpectAlikeBothWays(DrawList::cutsClearCorners, 5, Likeness::withinAStep);
}

// Words of praise grow and fade over the board, and gems fly to the goals: drawn over the frame after the interface's
// kept layer, they look as they do painted into it and laid with it, to within the rounding of blending twice where
// they lie over a panel, two steps of a channel.
TEST_F(RestlessPiecesTest, WhatChangesInEveryFrameLooksTheSameDrawnOverTheKeptInterface) {
    ExpectAlikeBothWays(FrameRenderer::drawsRestlessPiecesApart, 3, Likeness::withinTwoSteps);
    EXPECT_GT(piecesApart, 0);
}

// Gems burst into sparks over the board, and the frames of the win sweep cover the screen many times over: handed to
// the driver in parts while the rest of the frame is worked out, they look as they do handed over whole.
TEST_F(HandOverTest, AFrameHandedToTheDriverInPartsLooksAsIfHandedOverWhole) {
    ExpectAlikeBothWays(Gl::Device::handsOverWhilePreparing, 5, Likeness::exact);
}

// The board fades out as the level is won, and stays faded out under the win panel.
TEST_F(HiddenLayersTest, ABoardFadedOutLooksTheSameLeftOutAsLaid) {
    ExpectAlikeBothWays(FrameRenderer::skipsHiddenLayers, 3, Likeness::exact);
}

// The board's tiles sweep away and its cells fade cell by cell as the level is won: laid plainly where they are still
// whole, and not at all where they are gone, they look as they do laid through the fades' shader all over.
TEST_F(FadePartsTest, ABoardFadingOutLooksTheSameLaidInParts) {
    ExpectAlikeBothWays(ImageEffectFadeBase::laysPartsApart, 3, Likeness::exact);
}

}  // namespace
