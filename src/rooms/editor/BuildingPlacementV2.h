#pragma once

#include "core/singletons/SingletonBehaviour.h"
#include "rooms/camera/TouchSpots.h"
#include "rooms/editor/ItemDrag.h"
#include "rooms/editor/SpotFinder.h"
#include "rooms/items/PlaceableBuildingV2.h"

class FurnitureEditorGizmoV2;
class PlacementEffects;

/// The room editor: it brings items into the room, and has one at a time open for moving, turning and putting down.
/// What fingers do is in `EditorInput.cpp`, and how items are made in `EditorSpawning.cpp`.
class BuildingPlacementV2 : public SingletonBehaviour<BuildingPlacementV2> {
public:
    static void Describe(TypeBuilder<BuildingPlacementV2>& type);

    /// A press on an item or character ended too soon to pick it up.
    static inline Event<PlaceableBuildingV2&> OnItemTapped;
    static inline Event<> OnFurnitureBought;

    bool IsEditingObject() const { return isEditingObject; }
    bool IsDraggingObject() const { return isDraggingObject; }
    /// The edited item comes from the shop, and is not paid for yet.
    bool IsPreviewingItem() const { return isPreviewingItem; }
    bool WasLastPositionLegal() const { return wasLastPositionLegal; }
    /// Empty when there is no item.
    std::string GetCurrentBuildingItemPrefabId() const;
    /// Whether ornaments stand on the item.
    bool HasChildBuildings() const;
    /// Furniture keeps behind this z, which leaves the front of the room to the characters.
    float ItemZLimit() const;

    // These bring items into the room; they are in `EditorSpawning.cpp`.

    /// Puts a copy on a free spot and opens it for editing; empty when the room has no such spot.
    Ref<SceneObject> SpawnBuilding(const Ref<SceneObject>& item, const std::string& prefabID, bool ownsItem);
    /// Makes the preview part of the room; paying for it is up to the caller.
    Ref<SceneObject> PlacePurchasedBuilding();
    /// Plays the effect and the sound of a character's arrival.
    void PlaceCharacter(PlaceableBuildingV2& characterBuilding);
    /// Makes an item where it is known to stand, without adding it to the layout. `rotation` is Euler angles.
    static Ref<PlaceableBuildingV2> LoadBuilding(const std::string& prefabID, Vec3 position, Vec3 rotation, int UID);
    static Ref<PlaceableBuildingV2> PlaceBuilding(const std::string& prefabID, const Ref<SceneObject>& building,
                                                  Vec3 position, Vec3 rotation, int UID);
    /// Stands a character on the floor, and elsewhere if its place is taken.
    void FixCharacterPosition(PlaceableBuildingV2& building);
    /// Hangs an ornament under the item that it stands on, so that it moves with that item.
    static void UpdateParent(const Ref<PlaceableBuildingV2>& item);

    // These act on the item that is open for editing.

    /// By a quarter turn.
    void Rotate();
    bool ValidateCurrentPosition();
    void UpdateEditorGizmoPosition();
    /// Puts the item down, or back where it was picked up if it may not stand here.
    void PlaceBuilding();
    /// Puts a placed item down; a preview stays.
    void RemoveBuildingFocus();
    /// Puts a placed item down; a preview is deleted.
    void DeselectBuilding();
    void DeleteBuilding();
    void TogglePlacement(bool isEnabled);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnSingletonAwake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnSceneLoadedEvent();
    FurnitureEditorGizmoV2& EditorGizmo();

    bool IsClickTimerReset() const { return clickTimer <= 0; }
    bool IsLongClicking() const { return clickTimer >= longTapDuration; }
    void CheckTap();
    void CheckPress();
    Ref<PlaceableBuildingV2> PressedItem() const;
    void PickUp();
    void Drag();
    bool IsPointerOnItem() const;
    void Release();

    /// Shows a purchase from above if it goes on the floor, and from the front if not.
    void ChooseCameraView();
    void RestoreCameraView();
    bool FindSpot();
    bool LookForCharacterSpawner();
    void FinalizeBuildingInstantiation();
    void CancelBuildingInstantiation(SceneObject& copy);

    void BeginEdit();
    void EndEdit();
    void OnCameraPositionChanged();
    void SetLastPositionLegal(bool isLegal);
    void ShowGizmo(float fillTime);
    void HideGizmo();
    /// A small item is easier to catch with a larger box; positions are always checked with its true one.
    void ExpandColliderSize(bool expand);

    float minVolumeForManipulation = 0.5f;
    float longTapDuration = 1;
    float gizmoTweenOutDuration = 0.5f;
    float characterOnlyDepth = 1;
    /// See `ItemDrag`. A room tunes it to its camera, so that the item keeps pace with the finger.
    Vec2 screenToWorldScaler{0.0094f, 0.1f};

    Ref<PlacementEffects> effects;
    Ref<FurnitureEditorGizmoV2> gizmo;
    RoomSurfaces surfaces;
    bool isPlacementEnabled = false;
    bool shouldResizeColliders = false;

    /// The item that is pressed or edited.
    Ref<PlaceableBuildingV2> placeableBuilding;
    bool isEditingObject = false;
    /// While an item is open, the fingers are the editor's.
    std::optional<CameraPanHold> panHold;
    bool isPreviewingItem = false;
    bool wasLastPositionLegal = true;
    bool didSwitchViews = false;
    /// Where it was picked up; a new item has no such place.
    std::optional<Pose> originalPose;
    /// Its box's true size, while that is expanded.
    std::optional<Vec3> originalBoundsSize;

    Vec2 inputPosition{0};
    float clickTimer = 0;
    bool didClickObject = false;
    bool needsClickRelease = false;
    bool isDraggingObject = false;
    std::optional<ItemDrag> drag;
};
