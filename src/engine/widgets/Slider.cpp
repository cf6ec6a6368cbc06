/*
 * Keeps a value within bounds and shows it by moving the anchors of the fill and the handle.
 * Presses, drags and both bound setters all end in `SetValue`, which clamps, shows and then tells
 * the listeners.
 */
#include "engine/widgets/Slider.h"

#include "engine/types/TypeBuilder.h"

REGISTER_TYPE(Slider, Control);

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("track", &Slider::track)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float wanted) {
    // Clamping comes after rounding, so the bounds have the last word: 7.6 becomes 8, and then 5
    // if that is the maximum.
    const float allowed = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    const bool changes = std::exchange(value, allowed) != allowed;
    // Needed even when the value stays, since a moved bound changes its share of the track.
    Show();
    if (changes) onValueChanged.Raise(value);
}

void Slider::SetMinValue(float bound) {
    minValue = bound;
    SetValue(value);
}

void Slider::SetMaxValue(float bound) {
    maxValue = bound;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!track || !IsInteractable()) return;
    const Rect span = track->GetRect();
    // Taken from the finger's place on the track, so a press jumps there at once. On a track from
    // -100 to 100, a finger at 50 is 0.75 along, which is 7.5 between 0 and 10.
    SetValue(Lerp(minValue, maxValue, InverseLerp(span.x, span.Max().x, track->ScreenToLocal(event.position).x)));
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (fill) {
        fill->SetAnchor({{0, fill->GetAnchor().min.y}, {share, fill->GetAnchor().max.y}});
        fill->SetEnabled(share > 0);
    }
    if (handle) handle->SetAnchor({{share, 0.5f}, {share, 0.5f}});
}
