#pragma once

#include <set>

#include "features/kit/GenericTileSpawnController.h"

class PusherTile;

class TrollPairsTile;

/// Brings in pair tiles of the gender that is short, and unites a boy and a girl that the player swaps.
class TrollPairsController : public GenericTileSpawnController {
public:
    NAMED_MEMBER_ENUM(TrollRollDirection, none, up, down, left, right);

    static void Describe(TypeBuilder<TrollPairsController>& type);

    /// Both leave the board and a move is spent; the couple rolls off towards the side that `src` came from.
    void PairTrolls(TrollPairsTile& src, TrollPairsTile& dst);

    Ref<SceneObject> effectDestroy;
    Ref<SceneObject> effectInLove;
    int femaleHearts = 0;
    int maleHearts = 0;
    std::set<Ref<TrollPairsTile>> allTrolls;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void AddToImmediateSpawnList() override;

private:
    void OnInitHeartTile(TrollPairsTile& tile);
    void OnGenderHeartAssigned(TrollPairsTile& tile);
    void OnDestroyHeartTile(TrollPairsTile& tile);
    void OnUserTilesSwitchBad(NormalTile& src, NormalTile& dst);
    void OnStableBoard();
    /// A jet may carry them; until the board is stable again, none can be swapped.
    void OnPusherTileHit(PusherTile& pusher);
};
