/*
 * Sends a camera to the editor view and back over several hundred frames, and checks that a
 * request made during the glide does not turn it round.
 */
#include "rooms/editor/PostItemPlacementCameraMovement.h"
#include "support/WorldTest.h"

namespace {

using EditorViewTest = WorldTest;

TEST_F(EditorViewTest, GlidesThereAndBackAndIgnoresASwitchOnTheWay) {
    const auto objectAt = [](Vec3 position) {
        const Ref<SceneObject> object = SceneObject::Create("Marker");
        object->SetPosition(position);
        return object;
    };
    const Vec3 home{0, 5, -12};
    const Vec3 above{0, 13, -4};
    const Ref<SceneObject> camera = objectAt(home);
    const auto movement = camera->AddComponent<PostItemPlacementCameraMovement>();
    movement->editorCameraPosition = objectAt(above);
    movement->editorCameraTarget = objectAt({9, 0, 0});
    Step();

    movement->SwitchView();
    Step(10);
    movement->MoveToRoomView();
    Step(300);
    EXPECT_TRUE(movement->InEditorMode());
    EXPECT_LE(glm::distance(camera->Position(), above), 1);
    // The camera pitches down but does not turn towards the marker at x = 9; aiming straight at it
    // from here would give about 0.55.
    EXPECT_NEAR(camera->Forward().x, 0, 0.001f);
    EXPECT_LT(camera->Forward().y, -0.5f);

    movement->SwitchView();
    Step(300);
    EXPECT_FALSE(movement->MovingToRoomView());
    EXPECT_LE(glm::distance(camera->Position(), home), 1);
}

}  // namespace
