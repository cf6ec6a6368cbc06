#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "board/turn/Holds.h"

class Animator;
class CandyTile;

/// A bucket two cells wide that takes each candy coming to rest above it; full, it leaves the board.
class BucketTile : public NormalTile {
public:
    static constexpr float TWEEN_DURATION = 0.25f;

    static void Describe(TypeBuilder<BucketTile>& type);

    /// Its count changed and it is not full.
    static inline Event<BucketTile&> OnCandyDropped;
    static inline Event<BucketTile&> OnBucketFilled;
    static inline Event<BucketTile&> OnBucketDestroyed;

    int HP() const { return currentHP; }
    /// More than it holds changes nothing; reaching it fills the bucket, which then leaves.
    void SetHP(int value);
    /// Those it stands on, from its left.
    const CellList& CoveredCells() const { return coveredCells; }

    void TileDestroy(bool useEffect) override;
    void InitOnAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    /// Lines and blasts pass it by.
    bool Freeze() override { return false; }
    bool CountsForGoals() const override { return false; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void FillBucket();
    void MoveTileInBucket(Match3BoardPiece& sender, Ref<NormalTile> targetTile);
    Routine StartDestroyAnim();
    void Unsubscribe();

    int tileWidth = 2;
    int maxHP = 4;
    std::string fillBucketAnimationTrigger = "fillBucket";
    float destructionDelay = 0.25f;
    int currentHP = 0;
    Ref<Animator> _animator;
    CellList coveredCells;
    /// Keep the others off the cells that it covers, as any tile larger than a cell does.
    std::vector<CellBlock> blocks;
    /// The cells above, whose candy it takes.
    CellList watchedCells;
};
