/*
 * Flies an object along a path of markers and checks its timing, direction and end. The controller
 * turns the children of a root into points, and the interpolator on the same object moves along
 * them. The transition test adds a component that starts such a flight and lights a window
 * afterwards.
 */
#include "rooms/camera/CastleTransition.h"
#include "rooms/camera/SplineMathUtils.h"
#include "support/WorldTest.h"

namespace {

class SplineTest : public WorldTest {
protected:
    /// The markers are listed out of order, and lie at x = 0, 10, 20, 30 and 40 by name.
    void Build(std::string_view settings, std::string_view more = "") {
        // The settings come last in their object and must not end in a comma, while the extra
        // components come first and must.
        AddTemplate("Flight", fmt::format(R"({{
            "children": {{
                "Path": {{"children": {{
                    "C": {{"position": [20, 5, 0]}}, "A": {{}}, "B": {{"position": [10, 0, 0]}},
                    "E": {{"position": [40, 0, 0], "rotation": [0, 90, 0]}}, "D": {{"position": [30, 0, 0]}} }} }},
                "Dark": {{}}, "Lit": {{"active": false}},
                "Eye": {{ {} "SplineInterpolator": {{}}, "SplineController": {{"splineRoot": "Path", {} }} }} }} }})",
                                          more, settings));
        root = Instantiate("Flight");
        eye = root->FindChild("Eye");
        flight = eye->GetComponent<SplineInterpolator>();
    }

    Ref<SceneObject> root;
    Ref<SceneObject> eye;
    Ref<SplineInterpolator> flight;
};

TEST_F(SplineTest, AClosedPathPassesEachMarkerOnTimeAndEndsWhereItBegan) {
    Build(R"("duration": 10)");
    Step();
    for (const float seconds : {0.0f, 2.0f, 4.0f, 6.0f, 8.0f}) {
        // The flight runs from E back to A. Closing the path makes five legs of 2 seconds out of
        // the 10, so x is 40 at the start, 30 after 2 seconds and 0 after 8; the last leg returns
        // to E.
        EXPECT_NEAR(flight->GetHermiteAtTime(seconds).x, 40 - 5 * seconds, 0.001f);
    }
    Wait(9.8f);
    EXPECT_TRUE(flight->IsRunning());
    Wait(0.3f);
    EXPECT_FALSE(flight->IsRunning());
    EXPECT_EQ(eye->Position(), Vec3(40, 0, 0));
    EXPECT_NEAR(eye->EulerAngles().y, 90, 0.01f);

    eye->GetComponent<SplineController>()->FollowSpline(true);
    EXPECT_FALSE(flight->IsRunning());
}

TEST_F(SplineTest, ALoopNeverStopsAndTangentsLookAhead) {
    Build(R"("duration": 1, "wrapMode": "LOOP", "orientationMode": "TANGENT")");
    Step();
    // The first leg leads from x = 40 towards 30, so looking along the tangent means facing
    // negative x.
    EXPECT_LT(eye->Forward().x, -0.9f);
    Wait(5);
    EXPECT_TRUE(flight->IsRunning());
}

TEST_F(SplineTest, RotationsOfOppositeSignTurnTheShortWay) {
    flight = Spawn<SplineInterpolator>();
    flight->AddPoint(Vec3(0), FromEuler({0, 10, 0}), 0, {0, 1});
    EXPECT_THROW(flight->StartInterpolation({}, true, eWrapMode::ONCE), std::logic_error);
    // A quaternion and its negative are the same rotation. Blending the two as they stand would
    // take the long way round, whereas the short way is at 20 degrees halfway.
    flight->AddPoint(Vec3(1), -FromEuler({0, 30, 0}), 1, {0, 1});
    int arrivals = 0;
    flight->StartInterpolation([&] { ++arrivals; }, true, eWrapMode::ONCE);
    // Points are fixed once the flight has started.
    EXPECT_THROW(flight->AddPoint(Vec3(2), noRotation, 2, {0, 1}), std::logic_error);

    Wait(0.5f);
    EXPECT_NEAR(flight->Object().EulerAngles().y, 20, 1);
    Wait(2);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(SplineTest, TheCastleIsFlownToAndThenLit) {
    Build(R"("duration": 1, "autoStart": false, "autoClose": false)",
          R"("CastleTransition": {"splineController": ".", "unlitWindow": "Dark", "litWindow": "Lit"},)");
    eye->SetPosition(Vec3(7));
    Wait(4.5f);
    // Without closing, the path ends at A, the origin. The window is still dark here and is lit
    // within the next second.
    EXPECT_EQ(eye->Position(), Vec3(0));
    EXPECT_FALSE(root->FindChild("Lit")->IsActive());
    Wait(1);
    EXPECT_TRUE(root->FindChild("Lit")->IsActive());
    EXPECT_FALSE(root->FindChild("Dark")->IsActive());
}

TEST(SplineMathTest, AnEaseIsSlowAtBothEndsAndEvenBetween) {
    EXPECT_FLOAT_EQ(SplineMathUtils::Ease(0.3f, 0, 1), 0.3f);
    EXPECT_LT(SplineMathUtils::Ease(0.1f, 0.3f, 0.7f), 0.05f);
    EXPECT_NEAR(SplineMathUtils::Ease(0.5f, 0.3f, 0.7f), 0.5f, 1e-5f);
    EXPECT_GT(SplineMathUtils::Ease(0.9f, 0.3f, 0.7f), 0.95f);
}

}  // namespace
