#pragma once

#include "engine/base/Color.h"
#include "engine/world/Component.h"
#include "services/platform/AndroidBackButtonManager.h"

class BuildingPlacementV2;
class CanvasGroup;
class CharacterFace;
class Image;
class Label;
class PlaceableBuildingV2;
class Widget;

/// The ring that fills while an item is pressed, and the buttons around it while the item is edited.
/// What the buttons do is in `GizmoButtons.cpp`.
class FurnitureEditorGizmoV2 : public Component, public IBackStackItem {
public:
    enum class GizmoButton { Confirm, Exit, Inventory, Place, Rotate, TotalButtons };

    static constexpr Color validColor = Colors::white;
    static constexpr Color invalidColor{1, 0, 0.27f, 0.69f};

    static void Describe(TypeBuilder<FurnitureEditorGizmoV2>& type);

    /// A purchase that the player has confirmed (true) or let go (false), by the item's id.
    static inline Event<bool, const std::string&> OnPreviewEnded;
    /// The room's beauty changed by the amount, with the item that brought it, or with none when it went to storage.
    static inline Event<int, const Ref<SceneObject>&> OnBeautyMoved;

    /// The buttons appear when the ring is full. Does nothing while it is shown.
    void Activate(float animateInDuration, const PlaceableBuildingV2& placeableBuilding, bool isPreviewing);
    void Deactivate(float fadeOutDuration);
    void SetupButtons(const PlaceableBuildingV2& placeableBuilding, bool isPreviewing);
    void ShowButton(GizmoButton button, bool shouldShow);
    void SetPositionValidity(bool isValid);
    /// Says under the ring why the item may not stand there; an empty key hides the note.
    void ShowRefusal(std::string_view textKey);
    void SetPosition(Vec2 screenPoint);
    void StopFillCircleIn() { fillCircleCoroutine.Stop(); }
    void LeaveBackStack();

    /// Measures up to its first hidden widget.
    void CalculateBounds();
    // How far it reaches from its centre, in pixels of the screen.
    float XMin() const { return extents.Min().x; }
    float YMin() const { return extents.Min().y; }
    float XMax() const { return extents.Max().x; }
    float YMax() const { return extents.Max().y; }
    /// Moves a centre for the gizmo up or down until its buttons leave the room screen's counters and buttons
    /// uncovered, a screen point in and out.
    Vec2 ClearOfHud(Vec2 screenPoint) const;
    /// Moves a centre that is clear of the room screen's widgets, by as little as it can, until its buttons leave the
    /// faces of the characters beside the edited item uncovered too, on screen and still clear of those widgets;
    /// where no such place is, keeps it. The ring goes only so far that it still lies round the item, and the buttons
    /// and the note go on from it the rest of the way.
    Vec2 ClearOfFaces(Vec2 screenPoint, const SceneObject& edited);

    // Bound to the buttons, and in `GizmoButtons.cpp`. None of them acts while an item is dragged.
    void Confirm();
    void Cancel();
    void GoToInventory();
    void Place();
    void RotateLeft();
    void OnBackPressed() override;

private:
    static BuildingPlacementV2& Editor();
    std::vector<Rect> HudAreas() const;
    /// Where its buttons reach with its centre at the screen point.
    Rect Reach(Vec2 screenPoint) const;
    /// The shown buttons and the note, from its centre.
    std::vector<Rect> FaceKeepers() const;
    bool CoversAFace() const;
    /// Moves the buttons and the note off the ring's centre by that many screen pixels.
    void ShiftButtons(Vec2 screenShift);
    static bool IsDragging();

    void OnWake() override;
    void OnLateFrame() override;
    Routine FillCircleIn(float duration);
    void OnFillComplete();
    void PaintRing();
    void ReturnToShop(const char* sound);

    Ref<Widget> confirmRect, exitRect, inventoryRect, placeRect, rotateRect;
    /// Where the buttons go. They come before the buttons and are as large, so that `CalculateBounds` counts them.
    Ref<Widget> topDummy, leftDummy, rightDummy;
    Ref<Image> placeCheckImage, confirmCheckImage;
    Ref<CanvasGroup> content;
    Ref<SceneObject> background;
    Ref<SceneObject> refusalNote;
    Ref<Label> refusalText;
    /// The room screen's own widgets; one that fills the screen stands for its children.
    std::vector<Ref<SceneObject>> hud;

    std::array<Ref<Widget>, static_cast<int>(GizmoButton::TotalButtons)> gizmoButtons;
    Ref<Image> gizmoImage;
    Rect extents;
    /// Where the buttons and the note stand on the ring when they are not shifted.
    Vec2 buttonsOffset{0}, noteOffset{0};
    /// The characters whose faces it was last kept clear of.
    std::vector<Ref<CharacterFace>> neighbours;
    bool isActive = false;
    Color ringColor = validColor;
    float ringOpacity = 0;
    float fadeOutSeconds = 0;
    RoutineHandle fillCircleCoroutine;
};
