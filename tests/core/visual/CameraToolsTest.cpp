/*
 * Checks camera helpers and screen effects, mostly by drawing a small scene off screen and reading
 * its pixels. MakeCamera builds a white view from a JSON fragment naming the components to test,
 * and IsShown reduces a pixel to shown or gone. At 320 by 180 pixels for 16 by 9 units, one unit
 * is 20 pixels, from which the sampled positions follow.
 */
#include "core/visual/camera/CameraHelper.h"
#include "core/visual/camera/ImageEffectGameSDFFade.h"
#include "engine/platform/Offscreen.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;

class CameraToolsTest : public WorldTest {
protected:
    /// A camera that sees 16 by 9 units of white, with more components beside it.
    Ref<SceneObject> MakeCamera(std::string_view components) {
        Screen::SetSize(320, 180);
        // Doubled braces are literal ones to fmt. The fragment goes between two commas, so it must
        // hold at least one member for the JSON to stay valid.
        AddTemplate("View",
                    fmt::format(R"({{"Camera": {{"orthographic": true, "orthographicSize": 4.5, "background": "#FFF"}},
            {}, "children": {{"Cell": {{"position": [0, 0, 5], "scale": 2}}}}}})",
                                components));
        return Instantiate("View");
    }
    static bool IsShown(const Bitmap& picture, int x, int y) { return picture.Get(x, y).r > 128; }
};

TEST_F(CameraToolsTest, NarrowScreensCountAsFourByThree) {
    // Portrait screens count too. The limit lies somewhere between 1024 / 768 = 1.33 and 1500 /
    // 1000 = 1.5.
    const std::tuple<int, int, bool> cases[] = {
        {1024, 768, true}, {720, 1280, true}, {1920, 1080, false}, {1500, 1000, false}};
    for (const auto& [width, height, expected] : cases) {
        Screen::SetSize(width, height);
        EXPECT_EQ(CameraHelper::IsAspectRatio4_3(), expected) << width;
    }
}

TEST_F(CameraToolsTest, ZoomingOutBringsTheOutermostPointToTheEdge) {
    const Ref<Camera> camera = Spawn<Camera>();
    const Vec3 start(0, 0, -3);
    camera->Object().SetPosition(start);
    // With no points there is nothing to fit, and the start position comes back unchanged.
    EXPECT_EQ(CameraHelper::ComputeZoomOut(Vec3(0), {}, start, *camera), start);
    // The second point is both the highest and the nearest to the camera, so it decides the
    // distance and must end at the top edge, y = 1.
    const Vec3 points[] = {{1, 0, 0}, {0, 4, -1}, {0, -2, 0}};
    camera->Object().SetPosition(CameraHelper::ComputeZoomOut(Vec3(0), points, start, *camera));
    EXPECT_NEAR(camera->WorldToViewport(points[1]).y, 1, 1e-3);
}

TEST_F(CameraToolsTest, TheSlidingFadeSweepsFromAllShownToAllGone) {
    const auto fade =
        MakeCamera(R"("ImageEffectGameFade": {"material": "SweepFade"})")->GetComponent<ImageEffectGameFade>();
    // Samples near the left and right edges at mid height. Halfway through, the left is still
    // shown and the right is gone.
    const std::tuple<float, bool, bool> cases[] = {{0, true, true}, {0.5f, true, false}, {1, false, false}};
    for (const auto& [percentage, showsLeft, showsRight] : cases) {
        fade->fadePercentage = percentage;
        const Bitmap picture = Offscreen::Screenshot();
        EXPECT_EQ(IsShown(picture, 2, 90), showsLeft) << percentage;
        EXPECT_EQ(IsShown(picture, 317, 90), showsRight) << percentage;
    }
    // Disabling must put back the texture offset that the fade moved.
    fade->SetEnabled(false);
    EXPECT_EQ(fade->material->GetTextureOffset("_AlphaTex"), Vec2(0));
}

// Where the ramp leaves the layer whole or gone, it is laid plainly or not at all, which must give the shader's pixels.
TEST_F(CameraToolsTest, EitherFadeLaidInPartsLooksAsItDoesThroughItsShaderAllOver) {
    // Counts pixels that differ at all, without any tolerance.
    const auto differentPixels = [](const Bitmap& one, const Bitmap& other) {
        int count = 0;
        for (int y = 0; y < one.Height(); ++y) {
            for (int x = 0; x < one.Width(); ++x) count += one.Get(x, y) == other.Get(x, y) ? 0 : 1;
        }
        return count;
    };
    for (const char* fadeOnCamera : {R"("ImageEffectGameFade": {"material": "SweepFade"})",
                                     R"("ImageEffectGameSDFFade": {"material": "ShapeFade", "shape": "Cell"})"}) {
        const Ref<SceneObject> view = MakeCamera(fadeOnCamera);
        Screen::SetSize(768, 432);  // wide enough that no pixel spans more than a step of the ramp
        const Ref<ImageEffectGameFade> fade = view->GetComponent<ImageEffectGameFade>();
        for (const float percentage : {0.0f, 0.02f, 0.2f, 0.5f, 0.8f, 0.97f}) {
            fade->fadePercentage = percentage;
            const Bitmap inParts = Offscreen::Screenshot();
            // A static switch shared by all fades, so it is turned back on right after the shot;
            // left off, the next round would compare the shader with itself.
            ImageEffectFadeBase::laysPartsApart = false;
            const Bitmap allOver = Offscreen::Screenshot();
            ImageEffectFadeBase::laysPartsApart = true;
            EXPECT_EQ(differentPixels(inParts, allOver), 0) << fadeOnCamera << " at " << percentage;
        }
        // Removes this view and its camera before the next one is made, so that only one fade is
        // in the picture.
        view->Destroy();
        Step();
    }
}

TEST_F(CameraToolsTest, TheShapedFadeLinesItsGridUpWithTheMarker) {
    const Ref<SceneObject> view = MakeCamera(R"("ImageEffectGameSDFFade": {"material": "ShapeFade", "shape": "Cell"})");
    // The marker is 2 units wide, so a cell of the grid spans 40 pixels. The picture's centre
    // (160, 90) is the middle of one cell, (180, 110) its corner, and (200, 130) the middle of the
    // next cell on the diagonal. Halfway through the fade the middles remain and the corners are
    // gone.
    view->GetComponent<ImageEffectGameSDFFade>()->fadePercentage = 0.5f;
    const Bitmap picture = Offscreen::Screenshot();
    EXPECT_TRUE(IsShown(picture, 160, 90));
    EXPECT_FALSE(IsShown(picture, 180, 110));
    EXPECT_TRUE(IsShown(picture, 200, 130));
    // The marker only gives the grid its place and size and must not be drawn itself.
    EXPECT_FALSE(view->FindChild("Cell")->IsActive());
}

TEST_F(CameraToolsTest, AFadeWithoutAMaterialSwitchesItselfOff) {
    EXPECT_FALSE(MakeCamera(R"("ImageEffectGameFade": {})")->GetComponent<ImageEffectGameFade>()->IsEnabled());
    EXPECT_THAT(TakeWarnings(), ElementsAre("ImageEffectFade does not have a material."));
}

TEST_F(CameraToolsTest, CameraEffectsApplyInTheirOrder) {
    MakeCamera(R"("CameraFade": {"material": {}, "fadePercentage": 0.75}, "AlphaGlow": {"glowStrength": 2})");
    Step();
    // White at 0.75 is 0.75 * 255 = 191, so the glow must not brighten the faded picture.
    EXPECT_NEAR(Offscreen::Screenshot().Get(160, 90).r, 191, 4);
}

TEST_F(CameraToolsTest, AnAlignedObjectMovesOutWithTheWiderScreen) {
    const Ref<SceneObject> view = MakeCamera(R"("Align": {"renderCamera": "/", "alignH": "Right"})");
    Step();
    // The view is 16 units wide where a 4:3 screen of the same height has 12, so its right edge
    // lies 8 - 6 = 2 units further out.
    EXPECT_LT(glm::distance(view->Position(), Vec3(2, 0, 0)), 1e-3);
}

}  // namespace
