/*
 * Unfolds a note with a text and a tap action, and folds it away after a delay or a tap. Showing
 * and hiding both first stop the running tweens and the pending timer, so one note can replace
 * another at any moment.
 */
#include "rooms/beauty/StarMenuToaster.h"

#include "core/events/ActionExtensions.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(StarMenuToaster, Component);

namespace {

constexpr int yAxis = 1;

}  // namespace

void StarMenuToaster::Describe(TypeBuilder<StarMenuToaster>& type) {
    type.Field("text", &StarMenuToaster::text);
    type.Field("displayTime", &StarMenuToaster::displayTime);
    type.Field("tweenTime", &StarMenuToaster::tweenTime);
    type.Field("hiddenLocalPositionY", &StarMenuToaster::hiddenLocalPositionY);
    type.Field("displayedLocalPositionY", &StarMenuToaster::displayedLocalPositionY);
    type.Method("OnClick", &StarMenuToaster::OnClick);
}

void StarMenuToaster::Show(const std::string& textKey, Callback onTap) {
    StopMoving();
    SceneObject& note = Object();
    note.SetActive(true);
    // The note starts folded at its hidden height, wherever an interrupted tween left it.
    note.SetLocalPosition({note.LocalPosition().x, hiddenLocalPositionY, note.LocalPosition().z});
    note.SetLocalScale({note.LocalScale().x, 0, note.LocalScale().z});
    Tween::On(note, tweenTime)
        .LocalScaleAxis(yAxis, 1)
        .LocalPositionAxis(yAxis, displayedLocalPositionY)
        .Eased(Ease::InCubic);

    text->SetTextKey(textKey);
    onClick = std::move(onTap);
    // The delay runs from here and includes the unfolding: by default, 0.5 of its 8 seconds.
    StartRoutine(HideLater());
}

void StarMenuToaster::Hide() {
    // After a tap this also cancels the timer, which would otherwise hide the note again.
    StopMoving();
    Tween::On(Object(), tweenTime)
        .LocalScaleAxis(yAxis, 0)
        .LocalPositionAxis(yAxis, hiddenLocalPositionY)
        .Eased(Ease::InCubic)
        .OnComplete(this, [this] { Object().SetActive(false); });
}

void StarMenuToaster::OnClick() {
    ActionExtensions::SafeInvoke(onClick);
    Hide();
}

Routine StarMenuToaster::HideLater() {
    co_await Seconds{displayTime};
    Hide();
}

// Otherwise the end of one note would take the next one away with it.
void StarMenuToaster::StopMoving() {
    StopAllRoutines();
    Tween::StopAllOn(Object());
}
