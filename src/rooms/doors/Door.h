#pragma once

#include "engine/animation/Animator.h"
#include "rooms/doors/DoorVFX.h"

class DoorsUIController;

/// One place in the row of doors: it holds a room's door model and panel, and leads into that room.
class Door : public Component {
public:
    enum class DoorState { Unlocked, Locked, Teaser };

    static void Describe(TypeBuilder<Door>& type);

    void Init(const std::string& scene, int roomIndex, bool isTeaser, bool isLocked, const Ref<SceneObject>& model);
    void SetLinkedCastleWindows(const Ref<SceneObject>& lit, const Ref<SceneObject>& unlit);
    /// `rotation` is Euler angles.
    void SetCharacterPositionLocalTransform(Vec3 position, Vec3 rotation, Vec3 scale);
    /// Shows it locked for a moment, then unlocks it and goes through.
    void NewDoorUnlock();

    void SetState(DoorState state) { doorState = state; }
    bool IsState(DoorState state) const { return doorState == state; }
    bool IsTeaserDoor() const { return IsState(DoorState::Teaser); }
    bool Selected() const { return selected; }
    void SetSelected(bool isSelected);

    // The ratio is 1 with the camera right before the door, and 0 from half-way to the next.
    void SetPanRatio(float ratio);
    void ZoomWithPan(float ratio);
    void GlowWithPan(float ratio);

    Bounds DoorBounds() const;
    /// Of whoever waits behind a locked door.
    Bounds CharacterBounds() const { return characterBounds; }

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnMouseUpAsButton();

    void CreateVFX(const Ref<SceneObject>& model);
    void PlaceCharacter(bool isLocked);
    void TryHandle();
    Routine UnlockAndOpen();
    void EnterRoom();

    std::vector<Ref<SceneObject>> hideLockedObjects;
    std::vector<Ref<SceneObject>> hideUnselectedObjects;
    Ref<SceneObject> zoomOnFocus;
    Ref<SceneObject> doorPrefabAnchor;
    Ref<SceneObject> characterPosition;
    Ref<SceneObject> uiPosition;
    Ref<SceneObject> uiPrefab;
    /// How far it comes forward when in focus.
    float selectedZoomFactor = 0;

    Ref<SceneObject> castleWindowLit;
    Ref<SceneObject> castleWindowUnlit;
    Ref<Animator> doorOpenAnimator;
    Ref<DoorVFX> doorAlphaVFX;
    Ref<DoorsUIController> uiController;
    std::string sceneName;
    int sceneIndex = 0;
    DoorState doorState = DoorState::Unlocked;
    Bounds characterBounds;
    bool selected = false;
    bool isLoadingCastleScene = false;
    bool logAnalyticsOnRoomLoad = false;
};
