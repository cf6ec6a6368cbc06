/*
 * Compares the animator's state with the watched one every frame, and turns each change into it
 * into one counted entry; enough entries fire a trigger and restart the count.
 */
#include "level/avatar/AvatarIdleChangeSmb.h"

#include "engine/Engine.h"

REGISTER_TYPE(AvatarIdleChangeSmb, Component);

void AvatarIdleChangeSmb::Describe(TypeBuilder<AvatarIdleChangeSmb>& type) {
    type.Field("state", &AvatarIdleChangeSmb::state);
}

void AvatarIdleChangeSmb::OnWake() { animator = GetComponent<Animator>(); }

void AvatarIdleChangeSmb::OnFrame() {
    const bool isInState = animator->CurrentStateName() == state;
    if (isInState && !wasInState) OnStateEnter();
    // Last frame's answer makes a stay of many frames count once.
    wasInState = isInState;
}

void AvatarIdleChangeSmb::OnStateEnter() {
    if (++idleNum < MAX_IDLES) return;
    idleNum = 0;
    animator->SetTrigger("idle2");
}
