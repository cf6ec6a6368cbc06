#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "engine/world/Routine.h"

class OrnamentTreeGiftTile;
class OrnamentTreeTile;
class WinDestroyOrnamentTreeGiftTile;

/// Has each hit tree throw a gift once the board is still, and opens each hit gift into a special tile.
class OrnamentTreeController : public Component {
public:
    static void Describe(TypeBuilder<OrnamentTreeController>& type);

    const std::vector<Ref<OrnamentTreeTile>>& TreeTiles() const { return treeTiles; }
    const std::vector<Ref<OrnamentTreeTile>>& TreesToSpawn() const { return treeToSpawn; }

    Routine SpawnNewOrnamentTreeGiftTile(Ref<OrnamentTreeTile> treeTile);
    Routine SpawnAllOrnamentTreeGiftTile();
    Routine WaitForDelay(float delay, Callback onDone);
    Routine SpawnSpecialTile(Ref<OrnamentTreeGiftTile> ornamentTreeGift);
    /// Puts a line destroyer, a bomb or a colour bomb on the cell, by the chances.
    void getSpecialTile(Match3BoardPiece& boardPiece);
    /// What a draw from 0 to 100 gives, by the cumulative chances.
    TileSpawnType SpecialKindOf(int roll) const;

    float spawnEffectDuration = 0.4f;
    /// Column destroyers, though the name says rows.
    int probabilityRow = 0;
    /// Row destroyers.
    int probabilityColumn = 0;
    int probabilityBomb = 0;
    /// Not read: colour bombs take whatever the others leave of 101.
    int probabilityColorBomb = 0;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleOnStartGame();
    void HandleOnPostStableBoard();
    void HandleOnOrnamentTreeTileMatched(OrnamentTreeTile& tree);
    void HandleOnOrnamentTreeGiftTileMatched(OrnamentTreeGiftTile& gift);
    /// The level is won, or the goal's first count is met.
    bool IsGoalReached() const;

    Ref<WinDestroyOrnamentTreeGiftTile> winCondition;
    /// In the order in which they were hit.
    std::vector<Ref<OrnamentTreeTile>> treeToSpawn;
    std::vector<Ref<OrnamentTreeTile>> treeTiles;
};
