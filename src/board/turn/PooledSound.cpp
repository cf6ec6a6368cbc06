/*
 * Looks the sound up by its first id and then by its second, and plays it at once or through the
 * queue.
 */
#include "board/turn/PooledSound.h"

#include "engine/Engine.h"
#include "services/audio/SoundManager.h"

namespace {
constexpr float lowestPitch = 0.8f;
constexpr float highestPitch = 1.2f;
}  // namespace

void PooledSound::operator()() const {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    if (!sounds) return;
    Ref<SoundEffectController> controller = sounds->Item(id);
    if (!controller && !secondId.empty()) controller = sounds->Item(secondId);
    if (!controller) return;

    // Drawn anew for each play; without `randomPitch` the controller's pitch is not touched here.
    if (randomPitch) controller->AudioSrc()->SetPitch(Random::Effects().Range(lowestPitch, highestPitch));
    if (atOnce) {
        controller->Play();
    } else {
        controller->PlayQueued();
    }
}
