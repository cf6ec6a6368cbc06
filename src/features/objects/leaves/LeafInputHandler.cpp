/*
 * Turns a new touch into a catch by casting a ray from the game camera against the leaf layer
 * alone. OnStart must have found the camera first; until then OnFrame does nothing. Pausing leaves
 * the ray cast running but stops the leaf from being told.
 */
#include "features/objects/leaves/LeafInputHandler.h"

#include "board/input/CustomInput.h"
#include "board/input/TileSwitchInput.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "features/objects/leaves/LeafObject.h"

REGISTER_TYPE(LeafInputHandler, Component);

void LeafInputHandler::OnWake() {
    layerLeaf = Layers::Named("OrthographicEffects");
    if (const Ref<TileSwitchInput> input = TileSwitchInput::Instance()) {
        input->SetInputCollisionLayers(LayerMask::Of(layerLeaf), true);
    }
    Match3BoardGameLogic::OnGamePaused.Subscribe(this, &LeafInputHandler::HandleOnGamePaused);
    canBeCollected = true;
}

void LeafInputHandler::OnStart() {
    if (const Ref<Match3BoardGameLogic> logic = Match3BoardGameLogic::Instance()) inputCamera = logic->gameCamera;
}

void LeafInputHandler::OnDestroy() {
    Match3BoardGameLogic::OnGamePaused.Unsubscribe(this, &LeafInputHandler::HandleOnGamePaused);
}

void LeafInputHandler::OnFrame() {
    if (CustomInput::TouchCount() == 0 || !inputCamera) return;
    const CustomInput::TouchInfo& touch = CustomInput::GetTouch(0);
    // Only the frame in which the first finger comes down counts, so a held or dragging finger
    // catches nothing more.
    if (touch.phase != TouchPhase::Began) return;
    inputRay = inputCamera->RayThroughScreen(touch.position);
    const std::optional<RaycastHit> hit = Physics::Raycast(inputRay, Physics::unlimited, LayerMask::Of(layerLeaf));
    if (!hit) return;
    // The collider may sit on a child of the leaf, so the search goes up through its parents.
    const Ref<LeafObject> leaf = hit->collider->Object().GetComponentInParent<LeafObject>();
    if (leaf && canBeCollected) leaf->OnInputReceived();
}
