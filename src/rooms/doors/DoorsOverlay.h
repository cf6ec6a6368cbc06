#pragma once

#include "engine/input/Recognizer.h"
#include "engine/widgets/Label.h"
#include "rooms/doors/Door.h"
#include "rooms/doors/DoorUICarousel.h"
#include "services/platform/AndroidBackButtonManager.h"

/// The doors screen: it builds a row of doors, one for each room, and slides the camera along it.
class DoorsOverlay : public SingletonBehaviour<DoorsOverlay>, public IBackStackItem {
public:
    /// A local pose; `rotation` is Euler angles.
    struct SerializedTransform {
        static void Describe(TypeBuilder<SerializedTransform>& type);

        Vec3 position{0};
        Vec3 rotation{0};
        Vec3 scale{1};
    };

    /// What one door is made from.
    struct DoorInfo {
        static void Describe(TypeBuilder<DoorInfo>& type);

        /// The third field of the model's name: "GS" for "Door_Room_GS".
        std::string RoomName() const;
        std::string RoomSceneName() const { return "ENV_" + RoomName() + "_Scene"; }

        bool show = true;
        Ref<SceneObject> castleWindowLit;
        Ref<SceneObject> castleWindowUnlit;
        Ref<SceneObject> doorPrefab;
        float doorSpacingFactor = 1;
        bool overrideCharacterPositionTransform = false;
        SerializedTransform characterPositionTransform;
    };

    static void Describe(TypeBuilder<DoorsOverlay>& type);
    /// Whether a door to what is yet to come closes the row.
    static bool IsTeaserEnabled();

    /// One step of a drag, in design pixels.
    void DragCamera(float xShift);
    void ReleaseCamera();
    void UpdateFocusedDoorIndex(int index, bool moveCamera, bool animate);
    int FocusedDoorIndex() const { return focusedDoorIndex; }
    /// The camera rests before a door.
    bool SnappedToDoor() const { return snappedToDoor; }
    /// Sends the camera into the focused door; the screen takes no input after that.
    void ZoomThroughDoor();

    void OnBackButtonPressed();
    void OnBackPressed() override { OnBackButtonPressed(); }

    /// The screen is being left.
    bool IsAnimating() const { return isAnimating; }
    const Ref<Animator>& ZoomAnimation() const { return zoomAnimation; }
    /// Stands in for a character whose model is missing.
    const Ref<SceneObject>& DefaultItemPrefab() const { return defaultItemPrefab; }

    /// A tap on another door is moving the camera, and fingers must wait.
    bool overrideReleaseSnap = false;

private:
    bool isAnimating = false;
    Ref<Animator> zoomAnimation;
    Ref<SceneObject> defaultItemPrefab;
    void OnStart() override;
    void OnDrag(const Gesture& drag);
    int DoorOfLastRoom() const;

    void CreateDoors();
    void CreateDoor(int index, bool isTeaser);
    void InitLayout();
    void AddItemToLayout(SceneObject& current, const Door& previous) const;
    void UpdateCameraMinMaxPositions();

    void ShiftCamera(float xShift);
    void SnapToDoor(int index, bool animate);
    Routine SnapPanCamera(float targetX);
    void StopSnapPanCoroutine() { snapPanCoroutine.Stop(); }
    float CameraX() const { return camera->LocalPosition().x; }
    void SetCameraX(float x);

    int DoorCount() const { return static_cast<int>(doors.size()); }
    bool IsDoor(int index) const { return index >= 0 && index < DoorCount(); }
    int GetClosestDoor() const;
    float GetDistanceToDoor(int index) const { return std::abs(CameraX() - doorLocalPositions[index]); }
    float GetDistanceToClosestDoor() const { return GetDistanceToDoor(GetClosestDoor()); }
    float GetRatioToFocusedDoor() const;

    Ref<SceneObject> doorContainerPrefab;
    /// The rooms' doors in their order, then the teaser's.
    std::vector<DoorInfo> doorInfos;
    Vec3 firstDoorLocalPosition{-3.05f, 0, 0};
    Ref<Label> totalStarsText;
    Ref<DoorUICarousel> doorUICarousel;
    float minSnappedDistance = 0.2f;
    float minSnapTime = 0.2f;
    float dragMovementRatio = 0.004f;
    float doorSpacing = 1;
    float minCameraLocalPositionBuffer = 1;
    float maxCameraLocalPositionBuffer = 1;
    bool addBorderItemsToCameraMinMax = false;
    int focusedDoorIndex = 1;

    Ref<SceneObject> camera;
    std::vector<Ref<Door>> doors;
    std::vector<float> doorLocalPositions;
    float averageDistanceBetweenDoors = 0;
    float minCameraLocalPosition = 0;
    float maxCameraLocalPosition = 0;
    RoutineHandle snapPanCoroutine;
    bool snappedToDoor = true;
};
