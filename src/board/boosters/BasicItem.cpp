/*
 * Carries a booster from its start to its removal. StartUsingItem stores the board logic and reads
 * the effect's timings, so it must run before StartItemEffects, which derived items call when they
 * are ready.
 */
#include "board/boosters/BasicItem.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"

REGISTER_TYPE(BasicItem, Component);

void BasicItem::Describe(TypeBuilder<BasicItem>& type) {
    type.Field("effectPrefab", &BasicItem::effectPrefab)
        .Field("effectPosition", &BasicItem::effectPosition)
        .Field("effectOffset", &BasicItem::effectOffset)
        .Field("nameSingularKey", &BasicItem::nameSingularKey);
}

void BasicItem::StartUsingItem(Match3BoardGameLogic& logic) {
    boardLogic = logic;
    if (effectPrefab) destroyEffect = effectPrefab->GetComponent<DestroyEffect>();
    OnStartUsingAnyItem.Raise(*this);
}

void BasicItem::StartItemEffects() {
    ActuallyUsingItem();
    if (!destroyEffect) {
        DoItem();
        DoDestroy();
        return;
    }
    SpawnEffect();
    // With a destroyTileTime of 0.4 and a lifeTime of 1, the item acts after 0.4 seconds and
    // removes itself after 1.
    CallAfter(destroyEffect->destroyTileTime, [this] { DoItem(); });
    CallAfter(destroyEffect->lifeTime, [this] { DoDestroy(); });
}

void BasicItem::SpawnEffect() {
    const SceneObject& place = effectPosition ? *effectPosition : Object();
    Instantiate(effectPrefab, {.position = place.Position() + effectOffset})->DestroyAfter(destroyEffect->lifeTime);
}

void BasicItem::ActuallyUsingItem() {
    // IsRunning is true from here, so listeners to the two events below already see the item as
    // running.
    boardHold.emplace();
    boardLogic->TryCheckStableBoard();
    OnActuallyUsingItem.Raise(*this);
    OnActuallyUsingAnyItem.Raise(*this);
}

void BasicItem::DoItem() {
    // Releases this item's hold first, so that it no longer holds the board when the board is
    // unsettled.
    FinishUsingItem();
    boardLogic->UnsettleBoard();
}

void BasicItem::FinishUsingItem() {
    boardHold.reset();
    OnFinishUsingItem.Raise(*this);
}
