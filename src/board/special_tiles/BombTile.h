#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "board/special_tiles/ColoredTriggerTile.h"

class TimeBombTile;

/// Blasts the cells around it, and leaves a time bomb that does so once more. Two swapped together blast further.
class BombTile : public ColoredTriggerTile {
public:
    static void Describe(TypeBuilder<BombTile>& type);

    /// As a double blast starts.
    static inline Event<BombTile&> OnBombBombCombine;
    /// As any blast starts.
    static inline Event<BombTile&> OnTriggerBombTileFreeze;
    /// As it ends, before what it has frozen is hit.
    static inline Event<BombTile&> OnTriggerBombTileDestroy;

    void UpdateMaterial() override;
    void TileDestroy(bool useEffect) override;
    void RaiseEventTileSwitchAnimBegan(NormalTile& neighborTile) override;
    void RaiseEventTileSwitchAnimEnded(NormalTile& neighborTile) override;

    bool spawnTimeBomb = true;

protected:
    virtual void PlayDestroyVFXAnimation();
    void PlayNormalDestroyVFXAnimation();
    /// One of a pair plays it for both, half way between them.
    void PlayDoubleDestroyVFXAnimation(const Ref<BombTile>& linkedBombTile);

    bool useBigTimeBomb = false;

private:
    void MakeDouble();
    Ref<TimeBombTile> SpawnTimeBomb();
    void SpawnBombDestroyEffect(bool isBombCombination);
    void OnTileEnteredDestroyTrigger(NormalTile& tile);
    void OnBoardPieceEnteredFreezeTrigger(Match3BoardPiece& boardPiece);
    void OnBombDestroyEffectFinished();
    void SetAnimatorTrigger(std::string_view trigger);

    Ref<SceneObject> doubleDestroyEffectTemplate;
    Ref<SceneObject> doubleDestroyEffectContainer;
    /// Takes its materials from the second half of `coloredMaterials`.
    Ref<Renderer> tileModelAdditionalRenderer;

    bool isDoubleBombAnimationPlayer = false;
    Ref<TimeBombTile> spawnedTimeBomb;
    TileList tilesToDestroy;
    CellList layeredBoardPiecesToDestroy;
};

/// What a bomb leaves behind; it keeps the turn from ending until it has gone off by itself.
class TimeBombTile : public BombTile {
public:
    static void Describe(TypeBuilder<TimeBombTile>& type);

    void InitComponent() override;
    bool HoldsSettle() const override { return true; }
    TileSpawnType InteractionKind() const override { return TileSpawnType::Count; }

    /// The other of a pair, if that was left first.
    Ref<BombTile> linkedBombTile;

private:
    void PlayDestroyVFXAnimation() override;

    float time = 3;
};
