#pragma once

#include "core/fsm/FSM.h"

class LoseOfferPanel;

/// Offers more moves for crystals, dearer each time; a level that moves cannot save is lost at once.
class GameStateLoseOffer : public FSM::State {
public:
    static void Describe(TypeBuilder<GameStateLoseOffer>& type);

    void Enter() override;

private:
    Ref<LoseOfferPanel> gameStatePanel;
    int timesLost = 0;
};
