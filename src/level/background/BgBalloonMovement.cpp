/*
 * Chooses a balloon by the background index on wake, then repeats a cycle of hidden wait, launch
 * and visible flight, with a new random delay each time. The cycle stands still until the board's
 * logic announces the start of the game. Only the launch position and the visibility are set here,
 * not the movement in between.
 */
#include "level/background/BgBalloonMovement.h"

#include "board/turn/Match3BoardGameLogic.h"
#include "engine/Engine.h"
#include "level/background/BackgroundLoader.h"

REGISTER_TYPE(BgBalloonMovement, Component);

namespace {

constexpr int fairBackground = 45;
constexpr int valentineBackground = 46;
constexpr float launchHeight = -115;
constexpr float launchDepth = 75;

}  // namespace

void BgBalloonMovement::Describe(TypeBuilder<BgBalloonMovement>& type) {
    type.Field("minX", &BgBalloonMovement::minX)
        .Field("maxX", &BgBalloonMovement::maxX)
        .Field("minSpawnDelayTime", &BgBalloonMovement::minSpawnDelayTime)
        .Field("maxSpawnDelayTime", &BgBalloonMovement::maxSpawnDelayTime)
        .Field("floatDuration", &BgBalloonMovement::floatDuration);
}

void BgBalloonMovement::OnWake() {
    StartWaiting();
    const int background = BackgroundLoader::LevelBgIdx();
    if (background == fairBackground) balloon = Object().FindChild("Balloon");
    if (background == valentineBackground) balloon = Object().FindChild("Vallentine_Balloon");
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &BgBalloonMovement::HandleOnStartGame);
}

void BgBalloonMovement::OnFrame() {
    if (!balloon) return;
    if (!gameStarted) {
        balloon->SetActive(false);
    } else if (timePassed < spawnDelayTime) {
        balloon->SetActive(false);
        timePassed += Time::Delta();
    } else if (!floating) {
        Launch();
    } else if (floatingTime < floatDuration) {
        floatingTime += Time::Delta();
    } else {
        // The balloon is still visible at this point; the waiting branch hides it on the next
        // frame, unless the new delay is 0.
        StartWaiting();
    }
}

void BgBalloonMovement::StartWaiting() {
    spawnDelayTime = Random::Range(minSpawnDelayTime, maxSpawnDelayTime);
    timePassed = floatingTime = 0;
    floating = false;
}

void BgBalloonMovement::Launch() {
    balloon->SetActive(true);
    // This moves the parent object, and the balloon goes along as its child.
    Object().SetLocalPosition({Random::Range(minX, maxX), launchHeight, launchDepth});
    floating = true;
}
