#pragma once

#include <functional>

#include "board/spawning/RuleEntry.h"
#include "board/tiles/BrimoraNormalTile.h"

class ColorBombTile;
class TrollCrystalTileRenderer;

/// A cluster of small crystals of one colour that lights one more for each match of its colour, and when all are lit
/// discharges into the tiles around it and starts again. It never leaves the board.
class TrollCrystalTile : public BrimoraNormalTile {
public:
    static void Describe(TypeBuilder<TrollCrystalTile>& type);

    /// At the end of every discharge.
    static inline Event<TrollCrystalTile&> OnDestroyTile;

    /// Crystals lit.
    int CurrentLayer() const { return initialNumLayers - numLayers; }
    TileColorType FinalColor() const { return finalColor; }
    bool IsDischarging() const { return isDiscounting && numLayers == initialNumLayers; }

    /// Sends a trail from the tile if it has the crystal's colour; the trail hits the crystal when it arrives.
    void DoEffectForTile(const Match3Tile* tile);
    /// Flies a copy of the template along a curve, and runs the action when it arrives.
    Ref<SceneObject> SpawnCreationEffect(Vec3 from, Vec3 to, float duration, const Ref<SceneObject>& effectTemplate,
                                         std::function<void()> onComplete);

    bool PreDestroy() override;
    /// Sweeps hit it, but for while it discharges, and it never shows a freeze.
    bool Freeze() override { return !isDiscounting; }
    bool HoldsSettle() const override { return false; }
    /// A colour bomb of its colour charges it through the swap, not by clearing it.
    bool IsColorBombTarget() const override { return false; }
    bool IsColorBombConvertTarget() const override { return false; }
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), finalColor}; }
    /// Its goal goes by `OnDestroyTile`.
    bool CountsForGoals() const override { return false; }
    bool CountsAsAnyColor() const override { return true; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNewMatch(const TileList& run);
    void OnColorBomb(ColorBombTile& bomb);
    Routine DiscountLayer();
    Routine PlayLater(std::string soundId, float seconds);

    int numLayers = 5;
    ColorSelectionMethod colorSelection = ColorSelectionMethod::ColorBased;
    TileColorType baseColor = TileColorType::None;
    GenericColorType genericColor = GenericColorType::GenericColor1;
    bool randomColor = false;
    float trailSeconds = 0.6f;
    float dischargeSeconds = 0.8f;

    TileColorType finalColor = TileColorType::None;
    Ref<TrollCrystalTileRenderer> trollCrystalRenderer;
    int initialNumLayers = 0;
    bool gameStarted = false;
    bool isDiscounting = false;
};
