#pragma once

#include "engine/world/Component.h"

/// Lets a balloon go up again and again on the two festive backgrounds; on any other it does nothing.
class BgBalloonMovement : public Component {
public:
    static void Describe(TypeBuilder<BgBalloonMovement>& type);

    void HandleOnStartGame() { gameStarted = true; }

private:
    void OnWake() override;
    void OnFrame() override;
    void StartWaiting();
    void Launch();

    float minX = -90;
    float maxX = -60;
    float minSpawnDelayTime = 0;
    float maxSpawnDelayTime = 3;
    float floatDuration = 9;

    Ref<SceneObject> balloon;
    bool gameStarted = false;
    bool floating = false;
    float spawnDelayTime = 0;
    float timePassed = 0;
    float floatingTime = 0;
};
