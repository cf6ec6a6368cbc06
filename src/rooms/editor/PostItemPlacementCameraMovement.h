#pragma once

#include "engine/world/Component.h"

/// Glides a room's camera between the pose that it starts in and a fixed view for editing.
class PostItemPlacementCameraMovement : public Component {
public:
    static void Describe(TypeBuilder<PostItemPlacementCameraMovement>& type);

    /// While there is a target, a `CameraLook` beside it holds still.
    void SetTarget(const Ref<SceneObject>& value);
    // These do nothing while it moves.
    void MoveToEditorView();
    void MoveToRoomView();
    void SwitchView();

    bool MovingToEditorView() const { return movingToEditorView; }
    bool MovingToRoomView() const { return movingToRoomView; }
    bool InEditorMode() const { return inEditorMode; }

    Ref<SceneObject> editorCameraPosition;
    Ref<SceneObject> editorCameraTarget;
    // Shares of the remaining way per second.
    float editorMovementSpeed = 1;
    float lookSpeed = 1;

private:
    void OnStart() override;
    void OnFrame() override;
    bool IsMoving() const { return movingToEditorView || movingToRoomView; }
    /// False once it is near enough.
    bool GlideTowards(Vec3 goal);
    void TurnTowards(Quat goal);

    Ref<SceneObject> target;
    Vec3 originalPosition{0};
    Vec3 originalEulerRotation{0};
    bool movingToEditorView = false;
    bool movingToRoomView = false;
    bool inEditorMode = false;
};
