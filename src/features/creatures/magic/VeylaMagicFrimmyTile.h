#pragma once

#include "board/tiles/BrimoraNormalTile.h"
#include "engine/base/Color.h"

class VeylaMagicFrimmyTileRenderer;

/// A small creature that a spell has made of a gem; it matches like a gem of its colour.
class VeylaMagicFrimmyTile : public BrimoraNormalTile {
public:
    static void Describe(TypeBuilder<VeylaMagicFrimmyTile>& type);

    static inline Event<VeylaMagicFrimmyTile&> OnCreate;
    /// As its destruction starts.
    Event<VeylaMagicFrimmyTile&> OnTileDestroy;

    Ref<VeylaMagicFrimmyTileRenderer> Renderer() const { return pieceRenderer; }

    void InitAfterAttachedToBoard() override;
    void TileDestroy(bool useEffect) override;
    bool Freeze() override { return true; }
    /// A colour bomb's lines or blasts pass it by: it stays the creature it is.
    bool IsColorBombConvertTarget() const override { return false; }
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColor()}; }

    float soundPitch = 1;

protected:
    void OnStart() override;

private:
    Ref<VeylaMagicFrimmyTileRenderer> pieceRenderer;
};

/// The Frimmy's look: a model for its colour, and a glow that swells and fades.
class VeylaMagicFrimmyTileRenderer : public Component {
public:
    struct VeylaMagicFrimmyTilePrefab {
        static void Describe(TypeBuilder<VeylaMagicFrimmyTilePrefab>& type);

        TileColorType color = TileColorType::None;
        Ref<SceneObject> prefab;
    };

    static void Describe(TypeBuilder<VeylaMagicFrimmyTileRenderer>& type);

    void CreatePiece(TileColorType color);

    float minGlowScale = 0.5f;
    float maxGlowScale = 1;
    float soundPitch = 1;
    std::vector<VeylaMagicFrimmyTilePrefab> piecesPrefabs;
    Ref<SceneObject> glowTR;

private:
    void OnFrame() override;

    float startTime = 0;
};
