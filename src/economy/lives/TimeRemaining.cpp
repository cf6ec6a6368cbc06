/*
 * Refreshes the label from the lives timer on a one-second loop, and again whenever OnLivesUpdate
 * fires, so a change in lives shows without waiting for the next tick.
 */
#include "economy/lives/TimeRemaining.h"

#include "economy/lives/LivesSystem.h"

REGISTER_TYPE(TimeRemaining, Component);

void TimeRemaining::Describe(TypeBuilder<TimeRemaining>& type) {
    type.Field("timeRemainingText", &TimeRemaining::timeRemainingText);
}

void TimeRemaining::UpdateLabel() { timeRemainingText->SetText(LivesSystem::GetTimerString()); }

void TimeRemaining::OnStart() {
    StartRoutine(Tick());
    LivesSystem::OnLivesUpdate.Subscribe(this, &TimeRemaining::UpdateLabel);
}

Routine TimeRemaining::Tick() {
    while (true) {
        UpdateLabel();
        co_await Seconds{1};
    }
}
