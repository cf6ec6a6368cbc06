/*
 * Eases the camera towards a goal by covering a share of the remaining way in each frame. The
 * public moves only raise a flag; `OnFrame` does the work and drops the flag once `GlideTowards`
 * reports arrival. A new move is ignored while either flag is up, so the two directions cannot be
 * under way together.
 */
#include "rooms/editor/PostItemPlacementCameraMovement.h"

#include "core/visual/camera/CameraLook.h"
#include "engine/Engine.h"

REGISTER_TYPE(PostItemPlacementCameraMovement, Component);

namespace {

// Eased steps shrink with the gap, so arrival has to mean near enough. The camera is not snapped
// to the goal afterwards.
constexpr float cameraArrivalDistance = 1;

/// Swings about the origin, while the length changes evenly.
Vec3 SlerpPoint(Vec3 from, Vec3 to, float t) {
    const Vec3 axis = Normalized(glm::cross(from, to));
    // Points on one line through the origin have no single plane to swing in, so the camera goes
    // straight.
    if (axis == Vec3(0)) return Lerp(from, to, t);
    const Vec3 direction = AngleAxis(AngleBetween(from, to) * Clamp01(t), axis) * Normalized(from);
    return direction * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void PostItemPlacementCameraMovement::Describe(TypeBuilder<PostItemPlacementCameraMovement>& type) {
    using Movement = PostItemPlacementCameraMovement;
    type.Field("editorCameraPosition", &Movement::editorCameraPosition)
        .Field("editorCameraTarget", &Movement::editorCameraTarget)
        .Field("editorMovementSpeed", &Movement::editorMovementSpeed)
        .Field("lookSpeed", &Movement::lookSpeed)
        .Method("MoveToEditorView", &Movement::MoveToEditorView)
        .Method("MoveToRoomView", &Movement::MoveToRoomView)
        .Method("SwitchView", &Movement::SwitchView);
}

void PostItemPlacementCameraMovement::OnStart() {
    // This pose is where the room view returns to; later changes to the camera do not alter it.
    originalPosition = Object().Position();
    originalEulerRotation = Object().EulerAngles();
}

void PostItemPlacementCameraMovement::SetTarget(const Ref<SceneObject>& value) {
    target = value;
    if (const Ref<CameraLook> look = GetComponent<CameraLook>()) look->SetSuspendLook(static_cast<bool>(target));
    if (target) Log::Info("Item placement target acquired!");
}

void PostItemPlacementCameraMovement::MoveToEditorView() {
    if (IsMoving()) return;
    movingToEditorView = true;
    Log::Info("Moving to editor view!");
}

void PostItemPlacementCameraMovement::MoveToRoomView() {
    if (IsMoving()) return;
    movingToRoomView = true;
    // Editor mode ends as soon as the camera leaves, but begins only when it arrives, so it is off
    // during both moves.
    inEditorMode = false;
    Log::Info("Moving to room view!");
}

void PostItemPlacementCameraMovement::SwitchView() {
    if (inEditorMode) {
        MoveToRoomView();
    } else {
        MoveToEditorView();
    }
}

void PostItemPlacementCameraMovement::OnFrame() {
    if (movingToEditorView && editorCameraPosition) {
        movingToEditorView = GlideTowards(editorCameraPosition->Position());
        inEditorMode = !movingToEditorView;
        if (movingToEditorView && editorCameraTarget) {
            const Vec3 toTarget = editorCameraTarget->Position() - Object().Position();
            // Dropping x keeps the camera from turning sideways: it only pitches towards the
            // target, however far to the side that is.
            TurnTowards(LookRotation({0, toTarget.y, toTarget.z}));
        }
    } else if (movingToRoomView) {
        movingToRoomView = GlideTowards(originalPosition);
        if (movingToRoomView) TurnTowards(FromEuler(originalEulerRotation));
    }
}

bool PostItemPlacementCameraMovement::GlideTowards(Vec3 goal) {
    const Vec3 gap = glm::abs(goal - Object().Position());
    // The gaps on the three axes are added: 0.3, 0.3 and 0.5 make 1.1 and keep it moving, while
    // 0.3 on each is near enough.
    if (gap.x + gap.y + gap.z <= cameraArrivalDistance) return false;
    // At speed 1 and a frame of 0.02 seconds, this covers 2 percent of what is left.
    Object().SetPosition(SlerpPoint(Object().Position(), goal, editorMovementSpeed * Time::Delta()));
    return true;
}

void PostItemPlacementCameraMovement::TurnTowards(Quat goal) {
    Object().SetRotation(Slerp(Object().Rotation(), goal, lookSpeed * Time::Delta()));
}
