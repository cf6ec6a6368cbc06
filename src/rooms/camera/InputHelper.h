#pragma once

#include "core/singletons/SingletonBehaviour.h"

/// Sends `OnMouseDown` to the thing in the room that a finger lands on, and knows when the interface has the finger.
class InputHelper : public SingletonBehaviour<InputHelper> {
public:
    static void Describe(TypeBuilder<InputHelper>& type);

    bool IsInputIntercepted() const;

    /// All input counts as intercepted.
    bool blockInput = false;

private:
    void OnFrame() override;
};
