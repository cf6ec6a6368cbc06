/*
 * Adds extraMoves to the remaining moves when the effect strikes: 4 left and 5 extra make 9.
 * Without a LoseMoves condition nothing is added, but the base still finishes the item.
 */
#include "board/boosters/Snowball.h"

#include "board/goals/LoseMoves.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "services/audio/SoundManager.h"

REGISTER_TYPE(Snowball, BasicItem);

void Snowball::Describe(TypeBuilder<Snowball>& type) { type.Field("extraMoves", &Snowball::extraMoves); }

void Snowball::StartUsingItem(Match3BoardGameLogic& logic) {
    // Must come first, as it stores the board logic that DoItem uses.
    BasicItem::StartUsingItem(logic);
    StartItemEffects();
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlayOneShot("snowball_sfx");
}

void Snowball::DoItem() {
    if (const Ref<LoseMoves> limit = boardLogic->loseConditions.As<LoseMoves>()) {
        limit->SetRemainingMoves(limit->RemainingMoves() + extraMoves);
    }
    BasicItem::DoItem();
}
