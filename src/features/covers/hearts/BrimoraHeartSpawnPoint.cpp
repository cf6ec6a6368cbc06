/*
 * Answers the heart controller's call for cells by adding the board cell on its own object, if
 * there is one, to boardCandidates. It must be subscribed before that call, and afterwards it
 * unsubscribes and removes itself.
 */
#include "features/covers/hearts/BrimoraHeartSpawnPoint.h"

#include "board/grid/Match3BoardPiece.h"
#include "engine/Engine.h"
#include "features/covers/hearts/BrimoraHeartSpawnController.h"

REGISTER_TYPE(BrimoraHeartSpawnPoint, Component);

void BrimoraHeartSpawnPoint::OnWake() {
    BrimoraHeartSpawnController::OnSpawnControllerInit.Subscribe(this, &BrimoraHeartSpawnPoint::OnSpawnControllerInit);
}

void BrimoraHeartSpawnPoint::OnSpawnControllerInit(BrimoraHeartSpawnController& controller) {
    if (const Ref<Match3BoardPiece> cell = GetComponent<Match3BoardPiece>()) controller.boardCandidates.push_back(cell);
    BrimoraHeartSpawnController::OnSpawnControllerInit.UnsubscribeAll(this);
    RemoveComponent();
}
