#include "board/input/TileSwitchInput.h"

#include "engine/Engine.h"

REGISTER_TYPE(TileSwitchInput, Component);

void TileSwitchInput::DisableInput() {
    ++inputDisableLock;
    if (Object().IsActiveSelf()) OnInputStateChanged.Raise(false);
    Object().SetActive(false);
}

void TileSwitchInput::EnableInput() {
    inputDisableLock = std::max(0, inputDisableLock - 1);
    if (inputDisableLock > 0) return;
    if (!Object().IsActiveSelf()) OnInputStateChanged.Raise(true);
    Object().SetActive(true);
}
