#pragma once

#include "board/tiles/DestroyEffect.h"
#include "board/tiles/TriggerTile.h"

/// Clears the colour of the tile that it is swapped with, or one of its own choice when something else sets it off.
///
/// With a line destroyer or a bomb it first turns that colour's tiles into more of those; with another colour bomb it
/// clears the board.
class ColorBombTile : public TriggerTile {
public:
    static void Describe(TypeBuilder<ColorBombTile>& type);
    static bool IsValidTarget(const Ref<NormalTile>& tile, TileColorType targetColor);
    static bool IsGlacierShardTargetValid(const Ref<NormalTile>& targetTile);

    // One of these as it fires, by its partner.
    static inline Event<ColorBombTile&> OnTriggerColorBombTile;
    static inline Event<ColorBombTile&> OnColorBombDirectionalCombine;
    static inline Event<ColorBombTile&> OnBombColorBombCombine;
    /// From the one that the player moved.
    static inline Event<ColorBombTile&> OnColorBombColorBombCombine;

    void SetTileColor(TileColorType) override { color = TileColorType::None; }
    bool FiresWithAnyOrdinaryTile() const override { return true; }

    void InitComponent() override;
    void OnCreatedFromMatch() override { StartRoutine(StartIdleAnim()); }
    void TileDestroy(bool useEffect) override;
    void RaiseEventTileSwitchAnimBegan(NormalTile& neighborTile) override;
    void RaiseEventTileSwitchAnimEnded(NormalTile& neighborTile) override;

protected:
    TileColorType destroyColor = TileColorType::None;

private:
    enum class Conversion { Lines, Bombs };

    Routine StartIdleAnim();
    void OnDestroyAnimationEnded() { Fizzle(); }
    void SelectAndStartDestroySequence();
    void Finish();
    /// The time between two hits, which is also how long a trail flies.
    float HitSeconds() const { return tilesDestroyEffect->destroyTileTime; }

    Routine DestroyColoredTiles();
    TileColorType ChooseColor() const;

    Routine DestroyConvertedTiles(Conversion conversion);
    Routine ConvertTiles(Conversion conversion);
    bool IsConvertTarget(const Ref<NormalTile>& tile) const;
    bool NeedsConversion(const Ref<NormalTile>& tile, Conversion conversion) const;
    Ref<NormalTile> Convert(NormalTile& tile, Conversion conversion);

    Routine CombineWithColorBombDestroy(float perTileWaitTime);
    Routine StartGlacierDestroyForTile(Ref<NormalTile> targetTile);

    void SendTrail(NormalTile& target, float travelSeconds, float lifeTime);
    static Routine MoveTargetTo(Ref<SceneObject> target, Ref<SceneObject> destination, float duration);

    /// Read for its timings only.
    Ref<SceneObject> tilesDestroyEffectTemplate;
    Ref<SceneObject> iceTrailEffect;
    Ref<SceneObject> switchToDirectionalEffect;
    float iceTrailTravelTime = 0.5f;
    float postConversionWaitTime = 0.5f;

    Ref<DestroyEffect> tilesDestroyEffect;
    float delayBeforeTileIdle = 0;
    bool wasFirstTapped = false;
    TileList tilesToDestroy;
};

/// A colour bomb that goes off by itself.
class TimeColorBomb : public ColorBombTile {
public:
    static void Describe(TypeBuilder<TimeColorBomb>& type);

    void InitComponent() override;
    /// Any colour but that one and purple.
    TileColorType SetRandomDestroyColor(TileColorType colorException);

private:
    float time = 2;
};
