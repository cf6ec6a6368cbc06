#pragma once

#include "engine/animation/ClipPlayer.h"

/// Plays the pause menu's fade-out clip and pushes it along by hand.
class PlayAnimation : public Component {
public:
    static void Describe(TypeBuilder<PlayAnimation>& type);

    void PlayTheAnimation();

private:
    static Routine AdvanceByHand(Ref<ClipPlayer> player);
};
