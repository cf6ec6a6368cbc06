#pragma once

#include "engine/widgets/Label.h"

/// Counts down the unlimited-lives period in a label.
class TimeRemaining : public Component {
public:
    static void Describe(TypeBuilder<TimeRemaining>& type);

    void UpdateLabel();

private:
    void OnStart() override;
    Routine Tick();

    Ref<Label> timeRemainingText;
};
