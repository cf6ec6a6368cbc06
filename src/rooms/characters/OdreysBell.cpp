#include "rooms/characters/OdreysBell.h"

#include "engine/Engine.h"

REGISTER_TYPE(OdreysBell, CharacterProp);

namespace {

constexpr std::string_view RING_STATE = "RingBell";

}  // namespace

void OdreysBell::Describe(TypeBuilder<OdreysBell>& type) {
    type.Field("odreysBellPrefab", &OdreysBell::odreysBellPrefab)
        .Method("OnBellStart", &OdreysBell::OnBellStart)
        .Method("OnBellWake", &OdreysBell::OnBellWake)
        .Method("OnBellEnd", &OdreysBell::OnBellEnd);
}

void OdreysBell::OnFrame() {
    if (!IsShown()) return;
    // A ring that is cut short never comes to its end event.
    if (CharacterState() != RING_STATE) return Hide();
    Follow(RING_STATE);
}
