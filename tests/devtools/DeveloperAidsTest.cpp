/*
 * Checks two on-screen aids, a frame rate counter and a drawer of collider bounds, by stepping
 * frames and reading their public state.
 */
#include "devtools/tools/DrawBounds.h"
#include "devtools/tools/FPSCounter.h"
#include "engine/physics/Collider.h"
#include "support/WorldTest.h"

namespace {

using DeveloperAidsTest = WorldTest;

TEST_F(DeveloperAidsTest, TheCounterWritesOneDecimalAndColoursByRate) {
    const Ref<FPSCounter> counter = Spawn<FPSCounter>("Counter");
    Step();
    EXPECT_EQ(counter->Text(), "0.0") << "the first pass, before any frame was counted";
    Wait(1);
    EXPECT_EQ(counter->Text(), "30.0");
    EXPECT_EQ(counter->CurrentColor(), Color(0, 1, 0, 1));
    // The reading follows the time scale: at half scale 30 becomes 15, and the colour turns from
    // green to red.
    Time::SetScale(0.5f);
    Wait(2);
    Time::SetScale(1);
    EXPECT_EQ(counter->Text(), "15.0");
    EXPECT_EQ(counter->CurrentColor(), Color(1, 0, 0, 1));
}

TEST_F(DeveloperAidsTest, BoundsNeedABoxColliderAndJoinTheirCorners) {
    const Ref<DrawBounds> bounds = Spawn<DrawBounds>("Box");
    bounds->SetShouldDraw(true);
    Step();
    EXPECT_THAT(TakeErrors(), testing::Contains("!!!! Couldn't calc bounds!"));
    // Without a box collider the drawer only logs an error; the corners exist from the next frame
    // on.
    bounds->Object().AddComponent<BoxCollider>();
    Step();
    EXPECT_EQ(bounds->Edges()[0].first, bounds->v3FrontTopLeft);
    // The twelve edges have indices 0 to 11.
    EXPECT_EQ(bounds->Edges()[11].second, bounds->v3BackBottomLeft);
    EXPECT_LT(bounds->v3FrontTopLeft.z, bounds->v3BackTopLeft.z);
    bounds->SetShouldDraw(false);
}

}  // namespace
