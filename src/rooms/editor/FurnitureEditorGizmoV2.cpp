/*
 * Shows a ring that fills, then the edit buttons around it, and keeps both clear of the room
 * screen's widgets and of nearby characters' faces. Activate arranges the buttons while they are
 * hidden and starts the fill; once the ring is full, OnFillComplete shows them, measures the gizmo
 * and asks the placement editor to position it. ClearOfHud and ClearOfFaces work from the extents
 * that CalculateBounds stored, so measuring must come first. ClearOfFaces also records the
 * neighbours that OnLateFrame goes on watching.
 */
#include "rooms/editor/FurnitureEditorGizmoV2.h"

#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widgets.h"
#include "localisation/Localization.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/items/CharacterFace.h"
#include "rooms/items/PlaceableBuildingV2.h"
#include "services/platform/HapticFeedback.h"
#include "ui/TutorialHooks.h"
#include "ui/UICamera.h"

REGISTER_TYPE(FurnitureEditorGizmoV2, Component);

namespace Sounds = GameConstants::SonvardEvents;
using Feedback = HapticFeedback::FeedbackType;

namespace {

constexpr float draggedButtonAlpha = 0.35f;
constexpr float buttonFadePerSecond = 6;

// Copies a local position, so the two coincide only while their parents share one frame.
void MoveTo(const Widget& button, const Widget& dummy) {
    button.Object().SetLocalPosition(dummy.Object().LocalPosition());
}

// The comparisons are strict, so rectangles that merely touch do not overlap. ClearOfHud and
// ClearOfFaces rely on this, as they put parts exactly edge to edge.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

/// The upright rectangle around a box of the world, as the room's camera shows it.
Rect OnScreen(const Bounds& box) {
    // Starts inside out so that the first corner replaces both. It has to be lowest(), because
    // min() of a float is the smallest positive value.
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the index picks the near or far side of one axis: corner 5 is binary 101 and
        // gives (1, 0, 1).
        const Vec3 side((corner & 1) != 0, (corner & 2) != 0, (corner & 4) != 0);
        const Vec2 point = Camera::Main()->WorldToScreen(box.Min() + box.size * side);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

/// A head sways as its character idles while the buttons stay put, so they keep clear of all the room that it sways in.
Rect Swaying(const Rect& face) {
    // The share is added on each side, so a face 100 pixels wide claims 140.
    constexpr float swayShare = 0.2f;
    const Vec2 sway = face.Size() * swayShare;
    return Rect::FromCorners(face.Min() - sway, face.Max() + sway);
}

// Half of the screen's area is already enough: on a screen of 1000 by 2000, that is 1,000,000
// square pixels.
bool FillsScreen(const Rect& area) { return area.width * area.height >= Screen::Size().x * Screen::Size().y / 2; }

void AddArea(std::vector<Rect>& areas, const Widget& widget) {
    const Rect area = widget.ScreenRect();
    // An area of no width can still pass the Overlap test when it lies inside a part, so empty
    // ones are dropped here. One that fills the screen would leave nowhere to go.
    if (area.width > 0 && area.height > 0 && !FillsScreen(area)) areas.push_back(area);
}

}  // namespace

void FurnitureEditorGizmoV2::Describe(TypeBuilder<FurnitureEditorGizmoV2>& type) {
    using Gizmo = FurnitureEditorGizmoV2;
    type.Field("confirmRect", &Gizmo::confirmRect)
        .Field("exitRect", &Gizmo::exitRect)
        .Field("inventoryRect", &Gizmo::inventoryRect)
        .Field("placeRect", &Gizmo::placeRect)
        .Field("rotateRect", &Gizmo::rotateRect)
        .Field("topDummy", &Gizmo::topDummy)
        .Field("leftDummy", &Gizmo::leftDummy)
        .Field("rightDummy", &Gizmo::rightDummy)
        .Field("placeCheckImage", &Gizmo::placeCheckImage)
        .Field("confirmCheckImage", &Gizmo::confirmCheckImage)
        .Field("content", &Gizmo::content)
        .Field("background", &Gizmo::background)
        .Field("hud", &Gizmo::hud)
        .Field("refusalNote", &Gizmo::refusalNote)
        .Field("refusalText", &Gizmo::refusalText)
        .Method("Confirm", &Gizmo::Confirm)
        .Method("Cancel", &Gizmo::Cancel)
        .Method("GoToInventory", &Gizmo::GoToInventory)
        .Method("Place", &Gizmo::Place)
        .Method("RotateLeft", &Gizmo::RotateLeft);
}

BuildingPlacementV2& FurnitureEditorGizmoV2::Editor() { return *BuildingPlacementV2::Instance(); }

bool FurnitureEditorGizmoV2::IsDragging() { return Editor().IsDraggingObject(); }

void FurnitureEditorGizmoV2::OnWake() {
    gizmoImage = GetComponent<Image>();
    // Must keep the order of the GizmoButton enum, whose values index this array in ShowButton and
    // OnFillComplete.
    gizmoButtons = {confirmRect, exitRect, inventoryRect, placeRect, rotateRect};
    // The resting offsets are read once, before anything shifts them; ShiftButtons counts from
    // them each time.
    buttonsOffset = content->GetComponent<Widget>()->Offset();
    if (refusalNote) noteOffset = refusalNote->GetComponent<Widget>()->Offset();
    // The editor starts hidden.
    Deactivate(0);
}

void FurnitureEditorGizmoV2::OnLateFrame() {
    if (isActive) {
        // A button that slid under the dragging finger would take it from the item.
        content->blocksTouches = !IsDragging();
        content->alpha = MoveTowards(content->alpha, IsDragging() ? draggedButtonAlpha : 1,
                                     buttonFadePerSecond * Time::UnscaledDelta());
        // A head may sway or turn further than was allowed for; the buttons step aside rather than cover it.
        if (content->Object().IsActive() && !IsDragging() && CoversAFace()) Editor().UpdateEditorGizmoPosition();
    } else {
        // With fadeOutSeconds at 0.5 the ring goes from 1 to 0 in half a second. Zero hides it at
        // once and also keeps the division from running.
        ringOpacity = fadeOutSeconds > 0 ? MoveTowards(ringOpacity, 0, Time::UnscaledDelta() / fadeOutSeconds) : 0;
    }
    PaintRing();
}

// The opacity scales the colour's own alpha, so the invalid colour's 0.69 shows as 0.345 at half
// opacity.
void FurnitureEditorGizmoV2::PaintRing() { gizmoImage->color = ringColor.WithAlpha(ringColor.a * ringOpacity); }

void FurnitureEditorGizmoV2::Activate(float animateInDuration, const PlaceableBuildingV2& placeableBuilding,
                                      bool isPreviewing) {
    // Sets the flag and tests its old value in one step; a second call while shown leaves the
    // running fill and the buttons alone.
    if (std::exchange(isActive, true)) return;
    // Comes before SetPositionValidity, which paints the ring with this opacity straight away.
    ringOpacity = 1;
    SetPositionValidity(true);
    content->Object().SetActive(false);
    background->SetActive(false);
    SetupButtons(placeableBuilding, isPreviewing);
    StopFillCircleIn();
    fillCircleCoroutine = StartRoutine(FillCircleIn(animateInDuration));
}

// The loop waits before its first step, so even a duration of zero completes a frame later, not
// inside Activate. With 0.5 seconds and frames of 0.1, each frame adds 0.2. It counts Time::Delta,
// unlike the fades, which use unscaled time.
Routine FurnitureEditorGizmoV2::FillCircleIn(float duration) {
    gizmoImage->fillAmount = 0;
    background->SetActive(true);
    while (gizmoImage->fillAmount < 1) {
        co_await NextFrame{};
        gizmoImage->fillAmount = duration > 0 ? Clamp01(gizmoImage->fillAmount + Time::Delta() / duration) : 1;
    }
    OnFillComplete();
}

// The content has to be active before CalculateBounds, which stops at the first hidden widget, and
// the editor needs the fresh extents to choose a position.
void FurnitureEditorGizmoV2::OnFillComplete() {
    content->Object().SetActive(true);
    CalculateBounds();
    Editor().UpdateEditorGizmoPosition();
    HapticFeedback::Instance()->Trigger(Feedback::ImpactMedium);
    Sound::Post(Sounds::PanelInSfx);
    // SetupButtons shows Confirm only for a preview, so editing an item that is already placed
    // does not fire the tutorial's trigger.
    if (const Ref<Widget>& confirm = gizmoButtons[static_cast<int>(GizmoButton::Confirm)];
        confirm && confirm->Object().IsActiveSelf()) {
        TutorialHooks::Current().OnTrigger(TriggerHookType::FillCircleCompleted);
    }
}

// Buttons, background and note vanish at once; only the ring fades, in OnLateFrame, which takes
// that branch once isActive is false. The entry in the back stack is not touched here:
// LeaveBackStack removes it.
void FurnitureEditorGizmoV2::Deactivate(float fadeOutDuration) {
    StopFillCircleIn();
    fadeOutSeconds = fadeOutDuration;
    content->Object().SetActive(false);
    background->SetActive(false);
    if (refusalNote) refusalNote->SetActive(false);
    isActive = false;
}

void FurnitureEditorGizmoV2::SetupButtons(const PlaceableBuildingV2& placeableBuilding, bool isPreviewing) {
    const Ref<AndroidBackButtonManager> backStack = AndroidBackButtonManager::Instance();
    // The Contains test keeps a repeated setup from adding the gizmo twice. Only a preview listens
    // to the back button.
    if (isPreviewing && !backStack->Contains(this)) backStack->Add(this);

    ShowButton(GizmoButton::Confirm, isPreviewing);
    ShowButton(GizmoButton::Exit, isPreviewing);
    ShowButton(GizmoButton::Rotate, placeableBuilding.IsFloorLike());
    ShowButton(GizmoButton::Inventory, !isPreviewing && !placeableBuilding.isCharacter);
    ShowButton(GizmoButton::Place, !isPreviewing);

    // Exit and Inventory can share the left place because one is shown only in a preview and the
    // other only outside it. Confirm and Place share the right one in the same way.
    MoveTo(*exitRect, *leftDummy);
    MoveTo(*inventoryRect, *leftDummy);
    // A placed character shows neither Exit nor Inventory, so the left place is free for Rotate;
    // otherwise it goes to the top.
    MoveTo(*rotateRect, placeableBuilding.isCharacter && !isPreviewing ? *leftDummy : *topDummy);
    MoveTo(*confirmRect, *rightDummy);
    MoveTo(*placeRect, *rightDummy);
    CalculateBounds();
}

void FurnitureEditorGizmoV2::ShowButton(GizmoButton button, bool shouldShow) {
    gizmoButtons.at(static_cast<int>(button))->Object().SetActive(shouldShow);
}

// Sets both Confirm and Place, whichever of them is shown, so the state still holds if
// SetupButtons swaps them.
void FurnitureEditorGizmoV2::SetPositionValidity(bool isValid) {
    ringColor = isValid ? validColor : invalidColor;
    PaintRing();
    confirmRect->GetComponent<Button>()->interactable = isValid;
    placeRect->GetComponent<Button>()->interactable = isValid;
    confirmCheckImage->color.a = placeCheckImage->color.a = isValid ? 1 : 0.5f;
}

void FurnitureEditorGizmoV2::ShowRefusal(std::string_view textKey) {
    if (!refusalNote || !refusalText) return;
    // While the gizmo is inactive a key still sets the text, but the note stays hidden until a
    // later call finds the gizmo active.
    refusalNote->SetActive(isActive && !textKey.empty());
    if (!textKey.empty()) refusalText->SetText(Localization::GetString(textKey));
}

void FurnitureEditorGizmoV2::SetPosition(Vec2 screenPoint) {
    Object().SetPosition(UICamera::TranslateScreenToCameraUIPoint(*gizmoImage, screenPoint));
}

std::vector<Rect> FurnitureEditorGizmoV2::HudAreas() const {
    std::vector<Rect> areas;
    for (const Ref<SceneObject>& part : hud) {
        if (!part || !part->IsActive()) continue;
        const Ref<Widget> widget = part->GetComponent<Widget>();
        if (widget && !FillsScreen(widget->ScreenRect())) {
            AddArea(areas, *widget);
            continue;
        }
        // Reached when the part has no widget or fills the screen. It goes one level down only,
        // and AddArea drops a child that fills the screen itself.
        for (const Ref<SceneObject>& child : part->Children()) {
            const Ref<Widget> own = child->GetComponent<Widget>();
            if (own && child->IsActive()) AddArea(areas, *own);
        }
    }
    return areas;
}

Rect FurnitureEditorGizmoV2::Reach(Vec2 screenPoint) const {
    return Rect::FromCorners(screenPoint + extents.Min(), screenPoint + extents.Max());
}

Vec2 FurnitureEditorGizmoV2::ClearOfHud(Vec2 screenPoint) const {
    std::vector<Rect> areas = HudAreas();
    // The bottom's buttons first, so that the counters and the stars at the top win where both cannot be kept clear.
    std::ranges::sort(areas, {}, [](const Rect& area) { return area.Center().y; });
    for (const Rect& area : areas) {
        // Reach is worked out anew for each area, because an earlier one may have moved the point.
        if (!Overlap(Reach(screenPoint), area)) continue;
        const bool isAbove = area.Center().y > Screen::Size().y / 2;
        // Only the height changes. With extents from -150 to 150, an area starting at 1800 near
        // the top puts the centre at 1650, and one ending at 200 near the bottom puts it at 350.
        screenPoint.y = isAbove ? area.Min().y - extents.Max().y : area.Max().y - extents.Min().y;
    }
    return screenPoint;
}

// The rectangles are relative to the centre, so a caller can test them at another centre by adding
// that point. They include the shift in force at the time.
std::vector<Rect> FurnitureEditorGizmoV2::FaceKeepers() const {
    const Vec2 centre = GetComponentInParent<Canvas>()->WorldToScreen(Object().Position());
    std::vector<Ref<Widget>> parts(gizmoButtons.begin(), gizmoButtons.end());
    if (refusalNote) parts.push_back(refusalNote->GetComponent<Widget>());
    std::vector<Rect> areas;
    for (const Ref<Widget>& part : parts) {
        if (!part || !part->Object().IsActive()) continue;
        const Rect area = part->ScreenRect();
        areas.push_back(Rect::FromCorners(area.Min() - centre, area.Max() - centre));
    }
    return areas;
}

// Tests the bare face, while ClearOfFaces keeps clear of the wider Swaying one. A head can
// therefore move within that margin without the gizmo being placed again.
bool FurnitureEditorGizmoV2::CoversAFace() const {
    const Vec2 centre = GetComponentInParent<Canvas>()->WorldToScreen(Object().Position());
    const std::vector<Rect> parts = FaceKeepers();
    return std::ranges::any_of(neighbours, [&](const Ref<CharacterFace>& character) {
        const std::optional<Bounds> face = character ? character->WorldBounds() : std::nullopt;
        return face && std::ranges::any_of(parts, [&, area = OnScreen(*face)](const Rect& part) {
                   return Overlap(Rect{part.x + centre.x, part.y + centre.y, part.width, part.height}, area);
               });
    });
}

Vec2 FurnitureEditorGizmoV2::ClearOfFaces(Vec2 screenPoint, const SceneObject& edited) {
    // Undoes the last shift first; otherwise FaceKeepers would measure it into the parts and it
    // would be applied a second time.
    ShiftButtons(Vec2(0));
    neighbours.clear();
    std::vector<Rect> faces;
    for (const Ref<CharacterFace>& character : FindComponents<CharacterFace>()) {
        const std::optional<Bounds> face = character->WorldBounds();
        // The edited item's own face is left out, since the gizmo has to lie around it.
        if (!face || !character->Object().IsActive() || character->IsPartOf(edited)) continue;
        neighbours.push_back(character);
        faces.push_back(Swaying(OnScreen(*face)));
    }
    const std::vector<Rect> hudAreas = HudAreas();
    // The whole gizmo keeps off the counters and buttons, as before; only its buttons and its note need to leave
    // the faces, so that the ring can stay close around the item.
    struct KeepClear {
        Rect part;
        const std::vector<Rect>& of;
    };
    // The rules hold references, so hudAreas and faces must be complete by now and outlive them.
    // The first rule is the whole gizmo against the room screen's widgets; the others are one per
    // shown part against the faces.
    std::vector<KeepClear> rules{{extents, hudAreas}};
    for (const Rect& part : FaceKeepers()) rules.push_back({part, faces});
    const auto covers = [](const KeepClear& rule, Vec2 point) {
        const Rect part{rule.part.x + point.x, rule.part.y + point.y, rule.part.width, rule.part.height};
        return std::ranges::any_of(rule.of, [&](const Rect& area) { return Overlap(part, area); });
    };
    const auto coversAFace = [&](const KeepClear& rule) { return covers(rule, screenPoint); };
    // Skips the first rule: the point is expected to have been through ClearOfHud, and only a
    // covered face is reason to move it.
    if (std::ranges::none_of(rules.begin() + 1, rules.end(), coversAFace)) return screenPoint;

    // Each place where a part of the gizmo just passes an edge of what it keeps clear of, and from there again,
    // since a face often stands right beside another or under the counters.
    std::vector<Vec2> places{screenPoint};
    // The second round starts from every place of the first, which allows a sideways step after an
    // upward one. The number grows as (1 + 4n) squared for n pairs of rule and area: 3 pairs give
    // 169 places.
    for (int round = 0; round < 2; ++round) {
        // A copy, because push_back may reallocate the vector while it is being walked.
        const std::vector<Vec2> from = places;
        for (const Vec2& point : from) {
            for (const KeepClear& rule : rules) {
                for (const Rect& area : rule.of) {
                    // For a face from 600 to 700 and a part reaching from -40 to 40, the centre
                    // goes to 560, just below, or to 740, just above.
                    places.push_back({point.x, area.Min().y - rule.part.Max().y});
                    places.push_back({point.x, area.Max().y - rule.part.Min().y});
                    places.push_back({area.Min().x - rule.part.Max().x, point.y});
                    places.push_back({area.Max().x - rule.part.Min().x, point.y});
                }
            }
        }
    }
    const auto isFree = [&](Vec2 point) {
        const Rect reach = Reach(point);
        const bool isOnScreen =
            reach.x >= 0 && reach.y >= 0 && reach.Max().x <= Screen::Size().x && reach.Max().y <= Screen::Size().y;
        return isOnScreen && std::ranges::none_of(rules, [&](const KeepClear& rule) { return covers(rule, point); });
    };
    std::optional<Vec2> best;
    for (const Vec2& point : places) {
        if (!isFree(point)) continue;
        // The starting point is among the places but cannot win, as it covers a face. On a tie the
        // place found first stays.
        if (!best || glm::distance(point, screenPoint) < glm::distance(*best, screenPoint)) best = point;
    }
    if (!best) return screenPoint;

    // Further off, the ring would seem to hold whatever stands there instead.
    const float ringStep = gizmoImage->GetComponent<Widget>()->ScreenRect().width / 4;
    const Vec2 step = *best - screenPoint;
    // With a ring 200 wide the step is 50: if the best place is 120 away, the ring goes 50 and the
    // buttons the other 70. Normalized never sees a zero vector, since the length must exceed
    // ringStep.
    const Vec2 ring = glm::length(step) > ringStep ? screenPoint + Normalized(step) * ringStep : *best;
    ShiftButtons(*best - ring);
    return ring;
}

void FurnitureEditorGizmoV2::ShiftButtons(Vec2 screenShift) {
    // Turns screen pixels into canvas units: 70 pixels at a scale of 2 are 35 units. Being added
    // to the resting offsets, a shift replaces the one before it, and zero restores the rest
    // position.
    const Vec2 shift = screenShift / GetComponentInParent<Canvas>()->ScaleFactor();
    content->GetComponent<Widget>()->SetOffset(buttonsOffset + shift);
    if (refusalNote) refusalNote->GetComponent<Widget>()->SetOffset(noteOffset + shift);
}

void FurnitureEditorGizmoV2::CalculateBounds() {
    ShiftButtons(Vec2(0));
    // Positions were just changed, so the layout is brought up to date before any rectangle is
    // read.
    Widget::LayOutAll();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Vec2 origin = canvas->WorldToScreen(Object().Position());
    // Starting from zero keeps the centre itself inside the extents, whatever is measured.
    Vec2 min(0), max(0);
    for (const Ref<Widget>& widget : GetComponentsInChildren<Widget>(Search::IncludeInactive)) {
        // Hidden widgets are included in the search so that the walk can meet one and stop. The
        // dummies come before the buttons, so a hidden button ends the walk only after the places
        // around the ring are counted.
        if (!widget->Object().IsActive()) break;
        const Rect area = widget->ScreenRect();
        min = glm::min(min, area.Min() - origin);
        max = glm::max(max, area.Max() - origin);
    }
    extents = Rect::FromCorners(min, max);
}

void FurnitureEditorGizmoV2::LeaveBackStack() { AndroidBackButtonManager::Instance()->Remove(this); }
