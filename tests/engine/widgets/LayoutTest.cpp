/*
 * Builds canvases from JSON and checks the screen rectangles that anchors, margins, parents,
 * cameras and row, column or grid layouts give their widgets. Rectangles are left, bottom, width
 * and height in pixels, with y growing upwards. A canvas is laid out for 1280 by 720 units and
 * scaled by the smaller of the two ratios to the real screen, and the expected numbers are worked
 * out from that scale.
 */
#include "engine/widgets/WidgetTest.h"

namespace {

using LayoutTest = WidgetTest;

// Corner's centre lies 60 left of and 40 below the top right of the screen, at (1220, 680), so its
// rect begins at (1170, 655). Sheet's margins run left, top, right, bottom.
constexpr std::string_view corners = R"(
    "Corner": {"Widget": {"anchor": "TopRight", "at": [-60, -40], "size": [100, 50]}},
    "Sheet": {"Widget": {"anchor": "Fill", "margin": [10, 20, 30, 40]}})";

TEST_F(LayoutTest, AnchorsHoldOnEveryShapeOfScreen) {
    Show(corners);
    ExpectOnScreen("Corner", {1170, 655, 100, 50});
    ExpectOnScreen("Sheet", {10, 40, 1240, 660});
    // The scale is min(1024 / 1280, 768 / 720) = 0.8, so the centre is (1024 - 48, 768 - 32) and
    // the size 80 by 40. At 2560 by 1080 the scale is 1.5.
    Screen::SetSize(1024, 768);
    ExpectOnScreen("Corner", {936, 716, 80, 40});
    Screen::SetSize(2560, 1080);
    ExpectOnScreen("Corner", {2395, 982.5f, 150, 75});
    ExpectOnScreen("Sheet", {15, 60, 2500, 990});
}

TEST_F(LayoutTest, ACamerasCanvasCoversTheSamePixelsWhereverTheCameraGoes) {
    const Ref<Camera> camera = Spawn<Camera>();
    Show(corners)->SetCamera(camera);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        camera->Object().SetPosition({3, orthographic ? 9 : 2, -4});
        camera->Object().Rotate({20, 35, 5});
        ExpectOnScreen("Corner", {1170, 655, 100, 50});
        EXPECT_TRUE(Get("Corner")->ContainsScreenPoint({1172, 657}));
        EXPECT_FALSE(Get("Corner")->ContainsScreenPoint({1168, 657}));
    }
}

TEST_F(LayoutTest, AMovedWidgetKeepsItsNewDistanceFromTheAnchor) {
    Show(corners);
    Get("Corner")->Object().SetPosition({1000, 600, 0});
    // The new centre (1000, 600) is measured from the anchor (1280, 720). At 1600 by 720 the scale
    // stays 1 and the anchor moves to x = 1600, so the centre goes to 1320 and the left edge to
    // 1270.
    EXPECT_EQ(Get("Corner")->Offset(), Vec2(-280, -120));
    Screen::SetSize(1600, 720);
    ExpectOnScreen("Corner", {1270, 575, 100, 50});
}

TEST_F(LayoutTest, ANewParentKeepsEitherThePlaceOrTheOffset) {
    Show(corners);
    SceneObject& corner = Get("Corner")->Object();
    const Ref<SceneObject> canvas = corner.Parent();
    corner.SetParent(Get("Sheet")->Object(), Keep::WorldPose);
    ExpectOnScreen("Corner", {1170, 655, 100, 50});
    // Under Sheet, whose top right is (1250, 700), the kept place became the offset (-30, -20).
    // The canvas applies that same offset from (1280, 720).
    corner.SetParent(canvas, Keep::LocalPose);
    ExpectOnScreen("Corner", {1200, 675, 100, 50});
}

TEST_F(LayoutTest, ACanvasPutInsideAnotherIsNotScaledTwice) {
    Screen::SetSize(2560, 1440);
    const Ref<Canvas> outer = Show("");
    // The scale is 2, so 100 by 50 becomes 200 by 100; applied twice it would give 400 by 200.
    Show(corners)->Object().SetParent(outer->Object(), Keep::LocalPose);
    ExpectOnScreen("Corner", {2340, 1310, 200, 100});
}

TEST_F(LayoutTest, ARowFitsItsChildrenAndClosesUpWhenOneGoes) {
    Show(R"("Row": {"Widget": {}, "RowLayout": {"spacing": 10, "padding": 5, "align": "Top"}, "children": {
        "A": {"Widget": {"size": [100, 40]}}, "B": {"Widget": {"size": [50, 20]}}, "C": {"Widget": {"size": [30, 20]}},
        "Free": {"Widget": {"size": 500, "ignoresLayout": true}}}})");
    // Width is 100 + 50 + 30, two gaps of 10 and 5 of padding at either end; height is the tallest
    // child, 40, plus padding. Free is left out of both. The row stays centred on (640, 360) as it
    // shrinks, down to its bare padding of 10 by 10.
    ExpectOnScreen("Row", {535, 335, 210, 50});
    ExpectOnScreen("B", {650, 360, 50, 20});
    Get("C")->Object().SetSiblingIndex(0);
    ExpectOnScreen("C", {540, 360, 30, 20});
    Get("A")->Object().SetActive(false);
    ExpectOnScreen("Row", {590, 345, 100, 30});
    Get("B")->Object().SetParent(Get("Row")->Object().Parent());
    ExpectOnScreen("Row", {620, 345, 40, 30});
    Get("C")->Object().DestroyNow();
    ExpectOnScreen("Row", {635, 355, 10, 10});
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrowsDownwards) {
    Show(R"("Grid": {"Widget": {"anchor": "TopLeft", "pivot": [0, 1], "size": [330, 0]},
                     "GridLayout": {"cellSize": [100, 60], "spacing": 10, "align": "TopLeft"}})");
    AddTemplate("Cell", R"({"Widget": {}})");
    for (int i = 0; i < 5; ++i) Instantiate("Cell", Get("Grid")->Object())->SetName(fmt::format("Cell{}", i));
    // Three cells and two gaps take 320 of the 330 and a fourth would need 430, so five cells make
    // two rows: 60 + 10 + 60 = 130. The pivot is at the top, so the grid reaches from 720 down to
    // 590.
    ExpectOnScreen("Grid", {0, 590, 330, 130});
    ExpectOnScreen("Cell2", {220, 660, 100, 60});
    ExpectOnScreen("Cell4", {110, 590, 100, 60});
}

TEST_F(LayoutTest, ALabelWithNoHeightGrowsWithItsTextAndPushesWhatFollows) {
    Show(R"("Column": {"Widget": {"size": [200, 600]}, "ColumnLayout": {"align": "Top"}, "children": {
        "Text": {"Label": {"anchor": "FillWidth", "text": "One"}}, "Next": {"Widget": {"size": 10}}}})");
    const float oneLine = Get("Text")->Size().y;
    Get<Label>("Text")->SetText("Enough words to need three lines at the very least");
    EXPECT_GT(Get("Text")->Size().y, 2.5f * oneLine);
    EXPECT_TRUE(Get<Label>("Text")->Fits());
    EXPECT_NEAR(Get("Next")->ScreenRect().Max().y, Get("Text")->ScreenRect().y, 0.01f);
}

TEST_F(LayoutTest, ALinkIsFoundAtItsPlaceOnAScaledScreen) {
    Screen::SetSize(2560, 1440);
    Show(R"("Terms": {"Label": {"at": [200, 100], "text": "Please read <link=terms>the whole terms</link>"}})");
    const Vec2 centre = CentreOf("Terms");
    // The link is the latter part of the text, so a point right of the middle falls on it, and one
    // as far to the left falls on plain words, which give an empty result.
    EXPECT_EQ(Get<Label>("Terms")->LinkAt(centre + Vec2{250, 0}), "terms");
    EXPECT_EQ(Get<Label>("Terms")->LinkAt(centre - Vec2{250, 0}), "");
}

TEST_F(LayoutTest, MistakesInATemplateAreReported) {
    AddTemplate("Odd", R"({"Widget": {"anchor": "Middle"}})");
    EXPECT_FALSE(Instantiate("Odd"));
    Show(R"("Both": {"Widget": {}, "Image": {}})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Middle"), testing::HasSubstr("only one")));
}

}  // namespace
