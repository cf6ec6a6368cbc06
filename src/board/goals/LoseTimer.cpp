/*
 * Counts seconds down each frame and reports the loss when they run out. The clock stands still
 * until the first finished swap or used booster; pause requests made earlier are remembered and
 * applied then. Every change of the time goes through SetRemainingTime, which keeps the ticking
 * sound and the listeners in step.
 */
#include "board/goals/LoseTimer.h"

#include "board/level_text/LevelGrammar.h"
#include "board/turn/BoosterEvents.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardAnimations.h"
#include "config/SonvardEvents.h"
#include "engine/Engine.h"
#include "engine/audio/Sound.h"
#include "localisation/Localization.h"

REGISTER_TYPE(LoseTimer, AbstractLoseCondition);

namespace {

Ref<AbstractLoseCondition> LoseTimerCreateLimit(SceneObject& object, int seconds) {
    const Ref<LoseTimer> limit = object.AddComponent<LoseTimer>();
    limit->SetStartTime(static_cast<float>(seconds));
    return limit;
}

const GrammarEntry timerLimit{LimitRow{.word = "Timer", .create = LoseTimerCreateLimit}};

}  // namespace

void LoseTimer::OnStart() {
    Match3BoardGameLogic::Instance()->BoardAnimations()->OnTilesSwitchAnimFinished.Subscribe(this,
                                                                                             &LoseTimer::StartTimer);
    // The clock also starts at the first booster used.
    BoosterEvents::startUsingAnyItem.Subscribe(this, &LoseTimer::StartTimer);
}

void LoseTimer::StartTimer() {
    // The exchange answers the old value, so only the first call applies the remembered pause;
    // later swaps and boosters change nothing.
    if (!std::exchange(movedTile, true)) Pause(cachedPause);
}

void LoseTimer::Pause(bool pause) {
    cachedPause = pause;
    // Before the clock has started only a pause passes through. Pause(false) is merely remembered,
    // and StartTimer carries it out.
    if (movedTile || pause) AbstractLoseCondition::Pause(pause);
}

void LoseTimer::OnFrame() {
    // Once the time is 0 later frames stop here, so the loss is not raised again on each of them.
    if (IsPaused() || remainingTime <= 0) return;
    SetRemainingTime(std::max(0.0f, remainingTime - Time::Delta()));
    if (Check()) RaiseOnLoseChecked();
}

void LoseTimer::SetRemainingTime(float value) {
    remainingTime = value;
    UpdateTick();
    OnRemainingTimeChanged.Raise(*this);
}

void LoseTimer::UpdateTick() {
    using GameConstants::SonvardEvents::TimerSfx;
    constexpr float tickingSeconds = 5;
    const bool shouldTick = remainingTime > 0 && remainingTime <= tickingSeconds;
    if (!shouldTick) {
        Sound::Stop(TimerSfx, Object());
    } else if (!Sound::IsPlaying(TimerSfx, Object())) {
        Sound::Post(TimerSfx, Object());
    }
}

std::string LoseTimer::GetString() const { return Localization::GetString("INGAME_TIME_TITLE"); }

// Rounded up, so 4.2 seconds read as 5 and 0 appears only when the time is really out.
std::string LoseTimer::GetStringValue() const { return fmt::format("{} ", CeilToInt(remainingTime)); }

void LoseTimer::AcceptOffer(int packIndex) {
    SetRemainingTime(remainingTime + static_cast<float>(GetOffer(packIndex)));
}
