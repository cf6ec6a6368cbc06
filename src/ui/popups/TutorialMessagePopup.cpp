/*
 * Runs a tutorial's speech bubble: it sounds as it comes and goes, hands on a click once, and
 * keeps its tail turned to a target that may move. The target is asked for late in each frame and
 * converted into the local space of `popup`, where the body is taken to be centred on the origin.
 */
#include "ui/popups/TutorialMessagePopup.h"

#include "config/SonvardEvents.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(TutorialMessagePopup, Component);

void TutorialMessagePopup::Describe(TypeBuilder<TutorialMessagePopup>& type) {
    type.Field("contentText", &TutorialMessagePopup::contentText)
        .Field("popup", &TutorialMessagePopup::popup)
        .Field("body", &TutorialMessagePopup::body)
        .Field("tail", &TutorialMessagePopup::tail)
        .Method("OnClicked", &TutorialMessagePopup::OnClicked);
}

void TutorialMessagePopup::OnStart() { Sound::Post(GameConstants::SonvardEvents::PanelInSfx); }

void TutorialMessagePopup::OnClicked() {
    // The callback is moved out before it runs, so a second click finds nothing, and a callback
    // may set a new `onClick` without it being wiped afterwards.
    const Callback clicked = std::move(onClick);
    onClick = {};
    if (clicked) clicked();
}

void TutorialMessagePopup::OnLateFrame() {
    if (!pointsAt) return;
    if (const std::optional<Vec2> target = pointsAt()) PointTailAt(*target);
}

void TutorialMessagePopup::PointTailAt(Vec2 screenPoint) {
    if (!body || !tail || !popup) return;
    const Vec3 local = popup->InverseTransformPoint(body->ScreenToWorld(screenPoint));
    const Vec2 half = body->Size() / 2.0f;
    // The tail keeps clear of the rounded corners.
    constexpr float corner = 40;
    const float beyondSide = std::abs(local.x) - half.x;
    const float beyondEdge = std::abs(local.y) - half.y;
    Vec2 at;
    float angle = 0;
    // The side the point lies furthest beyond gets the tail. With half sizes (200, 100) and a
    // point at (150, -300), 200 beats -50, so the tail goes to (150, -101) with angle 0.
    if (beyondEdge >= beyondSide) {
        const float sign = local.y < 0 ? -1.0f : 1.0f;
        at = {Clamp(local.x, -half.x + corner, half.x - corner), sign * (half.y + 1)};
        angle = sign < 0 ? 0.0f : 180.0f;
    } else {
        const float sign = local.x < 0 ? -1.0f : 1.0f;
        at = {sign * (half.x + 1), Clamp(local.y, -half.y + corner, half.y - corner)};
        angle = sign < 0 ? -90.0f : 90.0f;
    }
    tail->SetLocalPosition({at.x, at.y, tail->LocalPosition().z});
    const Vec3 euler = tail->LocalEulerAngles();
    tail->SetLocalEulerAngles({euler.x, euler.y, angle});
}

void TutorialMessagePopup::OnBeginDrag(const PointerEvent& event) {
    if (onDrag) onDrag(event.pressPosition, event.position);
}

void TutorialMessagePopup::OnDestroy() {
    onClick = {};
    onDrag = {};
    pointsAt = {};
    Sound::Post(GameConstants::SonvardEvents::PanelOutSfx);
}
