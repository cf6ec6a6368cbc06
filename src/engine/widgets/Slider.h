#pragma once

#include "engine/widgets/Control.h"

/// A value between two bounds, shown along a track. One that is not interactable is a progress bar.
class Slider : public Control, public DragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Slider() { pressedScale = 1; }

    float Value() const { return value; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// From 0 to 1.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    /// These keep the value within the bounds, and raise `onValueChanged` if it changes.
    void SetValue(float wanted);
    void SetMinValue(float bound);
    void SetMaxValue(float bound);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// A progress bar leaves its presses to what it lies on.
    bool TakesPointer() const override { return IsInteractable(); }
    void OnWake() override { Show(); }
    void OnFieldsChanged() override { Show(); }

    Event<float> onValueChanged;

private:
    void Show();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Widget> track;   // the span that the value runs along
    Ref<Widget> fill;    // below the track: stretched from its left to the value
    Ref<Widget> handle;  // below the track: anchored at the value
};
