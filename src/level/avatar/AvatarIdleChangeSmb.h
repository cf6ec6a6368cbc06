#pragma once

#include "engine/animation/Animator.h"

/// Has the animator beside it play its rarer idle on every seventh entry into one state.
class AvatarIdleChangeSmb : public Component {
public:
    static constexpr int MAX_IDLES = 7;

    static void Describe(TypeBuilder<AvatarIdleChangeSmb>& type);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnStateEnter();

    std::string state;
    Ref<Animator> animator;
    bool wasInState = false;
    int idleNum = 0;
};
