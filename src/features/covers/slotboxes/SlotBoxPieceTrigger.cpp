/*
 * Passes on to its slot box the tiles that enter and leave a small trigger volume, so that a tile
 * shrinks and grows again as it crosses the box.
 */
#include "features/covers/slotboxes/SlotBoxPieceTrigger.h"

#include "board/effects/TilesTriggerListener.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "features/covers/slotboxes/SlotBoxBoardPiece.h"

REGISTER_TYPE(SlotBoxPieceTrigger, Component);

void SlotBoxPieceTrigger::Describe(TypeBuilder<SlotBoxPieceTrigger>& type) {
    type.Field("owner", &SlotBoxPieceTrigger::owner).Field("triggerListener", &SlotBoxPieceTrigger::triggerListener);
}

// Size and place are fixed here and replace whatever the object was set up with.
void SlotBoxPieceTrigger::OnWake() {
    if (const Ref<BoxCollider> volume = GetComponent<BoxCollider>()) volume->SetSize({0.05f, 0.1f, 0.4f});
    Object().SetLocalPosition({0, 0.2f, 0});
}

// Without a listener the trigger stays idle, and OnDestroy makes the same test before it
// unsubscribes.
void SlotBoxPieceTrigger::OnStart() {
    if (!triggerListener) return;
    triggerListener->OnTileEntered.Subscribe(this, &SlotBoxPieceTrigger::HandleOnTileEntered);
    triggerListener->OnTileExit.Subscribe(this, &SlotBoxPieceTrigger::HandleOnTileExit);
}

void SlotBoxPieceTrigger::OnDestroy() {
    if (!triggerListener) return;
    triggerListener->OnTileEntered.UnsubscribeAll(this);
    triggerListener->OnTileExit.UnsubscribeAll(this);
}

void SlotBoxPieceTrigger::HandleOnTileEntered(NormalTile& tile) {
    // Tested on each call, so a trigger without a box ignores its tiles.
    if (owner) owner->HandleOnTileEntered(tile);
}

void SlotBoxPieceTrigger::HandleOnTileExit(NormalTile& tile) {
    if (owner) owner->HandleOnTileExit(tile);
}
