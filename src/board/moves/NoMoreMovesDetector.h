#pragma once

#include <string>

#include "engine/world/Component.h"

/// Tells a state machine when several reshuffles in a row have found no move, and halts them until a tile is destroyed.
class NoMoreMovesDetector : public Component {
public:
    static void Describe(TypeBuilder<NoMoreMovesDetector>& type);

    void ResetDetector() { tries = 0; }

private:
    void OnStart() override;
    void OnBoardShuffleWithMatch(bool hasMatch);
    void OnAnyTileDestroyed();

    int maxTries = 3;
    Ref<SceneObject> targetFsm;
    std::string fsmEvent = "NoMoves";
    int tries = 0;
};
