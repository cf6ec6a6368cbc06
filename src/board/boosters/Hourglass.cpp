/*
 * Adds extraTime to the level's remaining time when the effect strikes, and plays its sound
 * several times alongside. In a level without a LoseTimer the item still runs its course but adds
 * nothing.
 */
#include "board/boosters/Hourglass.h"

#include "board/goals/LoseTimer.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(Hourglass, BasicItem);

void Hourglass::Describe(TypeBuilder<Hourglass>& type) {
    type.Field("extraTime", &Hourglass::extraTime).Field("soundPlays", &Hourglass::soundPlays);
}

void Hourglass::StartUsingItem(Match3BoardGameLogic& logic) {
    BasicItem::StartUsingItem(logic);
    // Must be set before the effects start: without an effect prefab, DoItem runs inside that call
    // and clears the flag again.
    if (const Ref<LoseTimer> timer = logic.loseConditions.As<LoseTimer>()) timer->pendingTimeUpdate = true;
    StartItemEffects();
    StartRoutine(PlaySounds());
}

Routine Hourglass::PlaySounds() {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    const Ref<SoundEffectController> sound = sounds ? sounds->Item("hourglass_sfx") : nullptr;
    for (int play = 0; play < soundPlays && sound; ++play) {
        sound->Play();
        // Waits for the real playing time: a clip of 2 seconds at pitch 1.25 takes 1.6.
        co_await Seconds{sound->SoundClip()->seconds / sound->AudioSrc()->Pitch()};
    }
}

void Hourglass::DoItem() {
    if (const Ref<LoseTimer> timer = boardLogic->loseConditions.As<LoseTimer>()) {
        timer->SetRemainingTime(timer->RemainingTime() + static_cast<float>(extraTime));
        timer->pendingTimeUpdate = false;
    }
    BasicItem::DoItem();
}
