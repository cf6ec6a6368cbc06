/*
 * Shows and hides a cell's honey as its layer count changes, and announces each honey taken.
 * PutHoney raises the count, and UpdateLayers compares the new count with the old to tell laying
 * from taking. The static event raised on taking drives both the sound and the refresh of the
 * goal's score.
 */
#include "features/creatures/bees/HoneyBoardPiece.h"

#include "board/turn/InGameSoundEventsHandler.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

REGISTER_TYPE(HoneyBoardPiece, BrimoraLayeredBoardPiece);
REGISTER_TYPE(HoneyBoardPieceRenderer, Component);

namespace {

const SoundRow honeyTaken{HoneyBoardPiece::OnHoneyCatched, "honey_taken_sfx"};

}  // namespace

void HoneyBoardPiece::OnWake() {
    BrimoraLayeredBoardPiece::OnWake();
    // Without a renderer the cell still works: UpdateLayers skips the visuals and raises the event
    // all the same.
    if (boardPieceRenderer) honeyRenderer = boardPieceRenderer->GetComponentInChildren<HoneyBoardPieceRenderer>();
}

void HoneyBoardPiece::UpdateLayers(int numLayersNew, int numLayersOld) {
    // Equal counts match neither branch, so a change from 1 to 1 neither shows the model again nor
    // counts as honey taken.
    if (numLayersNew > numLayersOld) {
        if (honeyRenderer) honeyRenderer->ActivateModel(true);
    } else if (numLayersNew < numLayersOld) {
        if (honeyRenderer) {
            honeyRenderer->HoneyHitEffect();
            honeyRenderer->ActivateModel(false);
        }
        OnHoneyCatched.Raise(*this);
    }
}

void HoneyBoardPieceRenderer::Describe(TypeBuilder<HoneyBoardPieceRenderer>& type) {
    type.Field("modelGO", &HoneyBoardPieceRenderer::modelGO)
        .Field("pivot", &HoneyBoardPieceRenderer::pivot)
        .Field("honeyHitEffect", &HoneyBoardPieceRenderer::honeyHitEffect);
}

void HoneyBoardPieceRenderer::OnStart() {
    if (modelGO) modelGO->SetActive(false);
}

void HoneyBoardPieceRenderer::ActivateModel(bool activate) {
    if (!modelGO) return;
    modelGO->SetActive(activate);
    if (!activate || !pivot) return;
    Tween::On(pivot, 0.15f).LocalScale(1.2f).Then(0.15f).LocalScale(1.f).Eased(Ease::OutBounce);
}

void HoneyBoardPieceRenderer::HoneyHitEffect() {
    if (!honeyHitEffect) return;
    // The splash is an object of its own, so hiding the model straight afterwards does not cut it
    // short; it goes after 2 seconds.
    Instantiate(honeyHitEffect, Placement{.position = Object().Position()})->DestroyAfter(2);
}
