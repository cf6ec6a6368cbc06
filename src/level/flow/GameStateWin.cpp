/*
 * Records and reports the win, opens the panel, and then moves the background camera while both
 * cameras zoom. The three tweens share one duration and easing, so they move as one.
 */
#include "level/flow/GameStateWin.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "level/CurrentLevel.h"
#include "level/avatar/AvatarAnimations.h"
#include "level/flow/GameFSM.h"
#include "services/analytics/AnalyticManager.h"

namespace {

// Starts from the camera's present size, so the zoom has no jump at its beginning.
void Zoom(const Ref<Camera>& camera, float size, float seconds) {
    Tween::On(camera->Object(), seconds)
        .Value(camera->orthographicSize, size, [camera](float value) { camera->orthographicSize = value; })
        .Eased(Ease::InOutSine);
}

}  // namespace

void GameStateWin::Describe(TypeBuilder<GameStateWin>& type) {
    type.Field("gameStatePanel", &GameStateWin::gameStatePanel);
    type.Field("gameCamera", &GameStateWin::gameCamera);
    type.Field("backgroundCamera", &GameStateWin::backgroundCamera);
    type.Field("zoomInTime", &GameStateWin::zoomInTime);
    type.Field("zoomTargetY", &GameStateWin::zoomTargetY);
    type.Field("zoomTargetSize", &GameStateWin::zoomTargetSize);
    type.Field("characterPlace", &GameStateWin::characterPlace);
    type.Field("zoomGameTargetSize", &GameStateWin::zoomGameTargetSize);
}

void GameStateWin::Enter() {
    GameFSM::RecordResult(true);
    AnalyticManager::Instance()->WinGame(CurrentLevel::MovesLeft());
    gameStatePanel->SetActive(true);
    ZoomIn();
}

void GameStateWin::ZoomIn() const {
    // The depth is kept as it is, and so is x when there is no character to aim at.
    Vec3 target = backgroundCamera->Object().Position();
    target.y = zoomTargetY;
    if (const Ref<AvatarAnimations> character = AvatarAnimations::Instance()) {
        // Size times aspect is half the view's width after the zoom. At an aspect of 0.5 that is
        // 2.4 * 0.5 = 1.2, so the camera stops 0.55 * 1.2 = 0.66 to the left of the character.
        target.x = character->Object().Position().x - characterPlace * zoomTargetSize * backgroundCamera->Aspect();
    }
    Tween::On(backgroundCamera->Object(), zoomInTime).Position(target).Eased(Ease::InOutSine);
    Zoom(backgroundCamera, zoomTargetSize, zoomInTime);
    Zoom(gameCamera, zoomGameTargetSize, zoomInTime);
}
