/*
 * Checks a camera's conversions against pixels worked out by hand, then against one another from a
 * tilted, scaled pose, and last how the main camera is picked.
 */
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace {

using CameraTest = WorldTest;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

TEST_F(CameraTest, MapsKnownPointsToTheScreen) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->Object().SetPosition({0, 0, -10});
    camera->fieldOfView = 90;
    // The view reaches 10 units up at depth 10, so 720 pixels give 36 a unit: x is 640 + 5 * 36,
    // and z is the depth.
    EXPECT_THAT(camera->WorldToScreen({5, 10, 0}), IsNear(Vec3(820, 720, 10)));

    camera->orthographic = true;
    camera->viewport = {0.5f, 0, 0.5f, 1};
    // The right half centres on 960, and 72 pixels a unit give 960 + 72.
    EXPECT_THAT(camera->WorldToScreen({1, -5, 30}), IsNear(Vec3(1032, 0, 40)));
}

TEST_F(CameraTest, PointsRaysAndDrawingAgreeFromAnyPose) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->Object().SetPosition({3, 4, -7});
    camera->Object().SetEulerAngles({20, -15, 5});
    camera->Object().SetLocalScale(Vec3(3));
    camera->viewport = {0.1f, 0.2f, 0.6f, 0.5f};
    const Vec3 point(1, 0.5f, 2);

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_THAT(camera->ScreenToWorld(onScreen), IsNear(point));

        const Ray ray = camera->RayThroughScreen(onScreen);
        // Measuring from the ray's own origin lets it start anywhere along the line.
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point));

        const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
        EXPECT_THAT(Vec2(clip) / clip.w * 0.5f + 0.5f, IsNear(Vec2(camera->WorldToViewport(point))));
    }
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneThatIsEnabled) {
    // Untagged and spawned first, it must never be returned, even once the tagged one is disabled.
    Spawn<Camera>();
    const Ref<Camera> tagged = Spawn<Camera>();
    tagged->Object().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
