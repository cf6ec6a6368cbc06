/*
 * Sets one pitch for all tuned sound events, according to the key it is given.
 */
#include "services/audio/SFXModulation.h"

#include "engine/Engine.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(SFXModulation, Component);

namespace {

constexpr float normalPitch = 1;
// A semitone is a factor of 2^(1/12), so three down is 2^(-3/12), about 0.841, and eight down is
// 2^(-8/12), about 0.630.
constexpr float minusThreeSemiTones = 0.8408963f;
constexpr float minusEightSemiTones = 0.6299603f;
// The order must follow the key constants, which count from homeKey = 1: key 2 reads index 1.
constexpr std::array pitchOfKey{normalPitch, minusThreeSemiTones, minusEightSemiTones};

}  // namespace

void SFXModulation::Describe(TypeBuilder<SFXModulation>& type) {
    type.Field("tunedEvents", &SFXModulation::tunedEvents);
}

void SFXModulation::SFXMod(int modCounter) const {
    // Also keeps the array index below within bounds.
    if (modCounter < homeKey || modCounter > eightSemiTonesDown) return;
    for (const std::string& event : tunedEvents) Sound::SetEventPitch(event, pitchOfKey[modCounter - homeKey]);
}
