#pragma once

#include "engine/world/Component.h"

/// Turns the player's drags and taps on tiles into swaps.
class TileSwitchInput : public Component {
public:
    static Ref<TileSwitchInput> Instance() { return instance; }

    static inline Event<bool> OnInputStateChanged;

    /// The calls nest, and switch the whole object off; `InputHold` pairs them.
    void DisableInput();
    void EnableInput();

private:
    void OnWake() override { instance = this; }

    static inline Ref<TileSwitchInput> instance;

    int inputDisableLock = 0;
};
