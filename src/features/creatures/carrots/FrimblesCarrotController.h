#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "engine/world/Component.h"

class FrimblesCarrotBagTile;
class FrimblesCarrotTile;
class WinDestroyFrimblesCarrot;

/// Serves the level's carrot baskets: each hit sends creatures to lay carrots on random gems, and each carrot
/// collected flies off to the carrot goal.
class FrimblesCarrotController : public Component {
public:
    static void Describe(TypeBuilder<FrimblesCarrotController>& type);

    /// The world point that collected carrots fly to.
    static constexpr Vec3 TARGET_POSITION{5.1f, 4.4f, 5};

    /// The whole part of the distance in cells.
    static int GetDistance(const Match3BoardPiece& beginning, const Match3BoardPiece& destination);

    int maxCarrotsInBasket = 5;
    int carrotsToSpawn = 2;
    Ref<SceneObject> frimblyEffect;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleOnStartGame();
    void HandleOnPostStableBoard() { bpUsed.clear(); }
    void HandleOnFrimblesCarrotBasketMatched(FrimblesCarrotBagTile& basket);
    void HandleOnFrimblyCarrotDestroyed(FrimblesCarrotTile& carrot);
    void FrimblyEffect_OnFrimblyRunAwayFinished();

    Routine HitBasketToSpawn(Ref<FrimblesCarrotBagTile> basket);
    Routine DestroyTileFromPiece(Ref<Match3BoardPiece> piece);
    void FrimblyStealCarrot(FrimblesCarrotBagTile& basket, Match3BoardPiece& bp,
                            std::function<void(Match3BoardPiece&)> onSuccess);
    void ManageBasketState(FrimblesCarrotBagTile& basket);

    Ref<WinDestroyFrimblesCarrot> winCondition;
    std::vector<Ref<FrimblesCarrotBagTile>> allBasketsOnBoard;
    CellList bpUsed;
};
