/*
 * Flips its state and tells the listeners at once, while `OnFrame` lets the knob and the mark
 * catch up over the next frames.
 */
#include "engine/widgets/Toggle.h"

#include "engine/Engine.h"
#include "engine/world/Tintable.h"

REGISTER_TYPE(Toggle, Control);

namespace {
constexpr float slideSeconds = 0.14f;
}  // namespace

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn)
        .Field("onMark", &Toggle::onMark)
        .Field("knob", &Toggle::knob)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) != on) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!isOn);
}

// Starts in the final position, without a slide.
void Toggle::OnStart() { Show(isOn ? 1 : 0); }

void Toggle::OnFrame() {
    const float target = isOn ? 1 : 0;
    // A flip halfway through slides back from where the knob is.
    if (shown != target) Show(MoveTowards(shown, target, Time::UnscaledDelta() / slideSeconds));
}

void Toggle::Show(float amount) {
    shown = amount;
    // `shown` stays linear and just the drawn amount is eased: 0.25 is drawn as about 0.16.
    const float eased = SmoothStep(0, 1, amount);
    if (knob) knob->SetAnchor({{eased, 0.5f}, {eased, 0.5f}});
    if (Tintable* mark = onMark ? EnabledComponent<Tintable>(*onMark) : nullptr) mark->SetAlpha(eased);
}
