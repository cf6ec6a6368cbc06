#pragma once

#include "engine/widgets/Control.h"

/// A control that is on or off.
class Toggle : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void OnStart() override;
    void OnFrame() override;

    Event<bool> onValueChanged;

private:
    void Show(float amount);

    bool isOn = false;
    Ref<SceneObject> onMark;  // fades in when on; needs an image, a label or a group
    Ref<Widget> knob;         // slides from the left of its parent to the right

    float shown = 0;
};
