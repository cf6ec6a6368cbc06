#pragma once

#include "features/kit/GenericTileSpawnController.h"

class HoneyBoardPiece;
class WinDestroyHoneyBee;

/// Brings hives in through the spawners, and has the goal count each honey taken.
class HoneyBeeController : public GenericTileSpawnController {
protected:
    void OnStart() override;
    void OnDestroy() override;
    void AddToImmediateSpawnList() override;

private:
    void HoneyBoardPiece_OnHoneyCatched(HoneyBoardPiece& cell);

    Ref<WinDestroyHoneyBee> winCondition;
};
