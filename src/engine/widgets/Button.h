#pragma once

#include "engine/widgets/Control.h"

/// A control that raises `onClick` when a finger presses it and lifts on it.
class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// Raises `onClick` if the button can be used, and at most once a frame.
    void Click();

    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

    Event<> onClick;

private:
    std::int64_t clickedInFrame = -1;
};
