#pragma once

#include "board/special_tiles/DirectionalDestroyTile.h"
#include "board/tiles/BrimoraNormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"
#include "features/kit/TileAnswers.h"

class VeylaMagicTileRenderer;

/// A tile that casts one spell: a trail to the edge of the board that turns the gems it touches into Frimmies.
class VeylaMagicTile : public BrimoraNormalTile, public MatchAlongTile {
public:
    NAMED_MEMBER_ENUM(Sense, Left, Top, Right, Bottom, Count);

    /// What the trail carries, so that it goes on alone once the magic tile has gone.
    struct Spell {
        std::vector<TileSpawnType> affectedTiles;
        Sense finalSense = Sense::Count;
        /// The pitch handed to the next Frimmy; it rises with each one.
        float soundPitch = 1;
        Ref<SceneObject> matchEffectPrefab;
    };

    static void Describe(TypeBuilder<VeylaMagicTile>& type);

    static inline Event<VeylaMagicTile&> OnCreated;

    /// Turns the cell's tile into a Frimmy of its colour, if the spell affects it.
    static void CreateFrimmyAt(Match3BoardPiece& cell, Spell& spell);
    static bool canAffectTile(const NormalTile& tile, const Spell& spell);

    CellList GetBoardPiecesInSense(Sense sense) const;
    Sense GetBetterSense(std::initializer_list<Sense> excludeSenses) const;
    int MatchDirection() const { return matchDirection; }
    /// As a jet that hits it sets it: 1 for one from its own column, else 0.
    void SetMatchDirection(int value) { matchDirection = value; }
    void MatchAcrossSweep(bool sameColumn) override { SetMatchDirection(sameColumn ? 1 : 0); }
    bool CanDoMagic() const { return canDoMagic; }
    float SoundPitch() const { return soundPitch; }

    void InitAfterAttachedToBoard() override;
    bool Freeze() override;
    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }

    std::vector<TileSpawnType> affectedTiles;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    void DirectionalDestroyTile_OnFreezeTile(DirectionalDestroyTile& directional, NormalTile& tile);
    void DoMagicMatchAnim(Sense sense);
    Routine DoEffectAnim(Sense matchSense);

    int matchDirection = -1;
    Ref<NeighbourMatchesListener> neighbourListener;
    bool canDoMagic = true;
    bool isDoingMagic = false;
    bool isFreezing = false;
    Ref<VeylaMagicTileRenderer> veylaMagicRenderer;
    float soundPitch = 1;
};
