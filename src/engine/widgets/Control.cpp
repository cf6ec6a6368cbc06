/*
 * Remembers whether a control is pressed and when it was let go, and derives its look from that.
 * Pointer events end up in SetPressed; CurrentLook computes scale, shade and greyness from the
 * clock when asked, so the spring needs no update of its own.
 */
#include "engine/widgets/Control.h"

#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "engine/widgets/CanvasGroup.h"

REGISTER_TYPE(Control, Component);

namespace {
constexpr float springSeconds = 0.32f;
constexpr float springSwings = 1.25f;
}  // namespace

void Control::Describe(TypeBuilder<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("pressSound", &Control::pressSound)
        .Field("pressedScale", &Control::pressedScale)
        .Field("pressedShade", &Control::pressedShade)
        .Field("greysOut", &Control::greysOut);
}

bool Control::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Object()); }

Control::Look Control::CurrentLook() const {
    const float depth = PressDepth();
    const float shade = Lerp(1.0f, pressedShade, depth);
    // Unclamped, because the depth falls below 0 after a release and the scale then has to pass 1.
    // The greyness follows the control's own flag, not the groups above it.
    return {.scale = LerpUnclamped(1.0f, pressedScale, depth),
            .tint = {shade, shade, shade, 1},
            .greyness = greysOut && !interactable ? 1.0f : 0.0f};
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    SetPressed(true);
    if (!pressSound.empty()) Sound::Post(pressSound);
}

void Control::OnDisable() {
    // Both are cleared, so that a control shown again starts at rest instead of pressed or in
    // mid-spring.
    isPressed = false;
    releasedAt.reset();
}

void Control::SetPressed(bool pressed) {
    // Just the change from pressed to free starts the spring; lifting a finger that has already
    // slid off does not restart it.
    if (std::exchange(isPressed, pressed) && !pressed) releasedAt = Time::Unscaled();
}

float Control::PressDepth() const {
    if (isPressed) return 1;
    if (!releasedAt) return 0;
    const float progress = Clamp01(static_cast<float>(Time::Unscaled() - *releasedAt) / springSeconds);
    // A cosine that dies away: at progress 0.4 it is 0.36 * cos(pi) = -0.36, which with a pressed
    // scale of 0.92 shows the control at about 1.03.
    return (1 - progress) * (1 - progress) * std::cos(progress * springSwings * 2 * pi);
}
