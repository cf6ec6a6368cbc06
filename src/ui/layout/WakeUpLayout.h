#pragma once

#include "engine/world/Component.h"

/// Has the row beside it laid out afresh in each of its first frames, with no spacing.
class WakeUpLayout : public Component {
public:
    void WakeUp();

private:
    static constexpr int framesToRepeat = 30;

    void OnWake() override { WakeUp(); }
    void OnStart() override { WakeUp(); }
    void OnFrame() override;

    int index = 0;
};
