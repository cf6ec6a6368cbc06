#pragma once

#include "engine/widgets/LookEffect.h"
#include "engine/widgets/Pointer.h"

/// Base of what the player operates: it sinks and ticks under the finger, and goes grey when it cannot be used.
class Control : public Component, public PressHandler, public LookEffect {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// Its own flag is set, and no group above it forbids it.
    bool IsInteractable() const;
    Look CurrentLook() const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { OnPointerExit(event); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { SetPressed(IsInteractable()); }
    void OnPointerExit(const PointerEvent& /*event*/) override { SetPressed(false); }
    void OnDisable() override;

    bool interactable = true;

protected:
    float pressedScale = 0.92f;

private:
    void SetPressed(bool pressed);
    /// 1 under the finger; afterwards it springs back past 0 and settles.
    float PressDepth() const;

    std::string pressSound = "ui_press";
    float pressedShade = 0.88f;
    bool greysOut = true;

    bool isPressed = false;
    std::optional<double> releasedAt;
};
