#pragma once

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class SpriteRenderer;

/// A scoop of one colour: a match beside it or a hit sends it flying into a cone that wants its colour.
class IceCreamScoopTile : public NormalTile {
public:
    static void Describe(TypeBuilder<IceCreamScoopTile>& type);

    static inline int numScoopTypes = 3;
    static inline Event<IceCreamScoopTile&> OnIceCreamScoopTileDestroy;

    int HP() const { return currentHP; }
    /// A value below 0 is ignored; 0 or more sends it off.
    void SetHP(int value);
    float SetConeSlotDestination(Vec3 position);
    void FlyToScoopSlot();
    void RaiseOnIceCreamScoopTileDestroy() { OnIceCreamScoopTileDestroy.Raise(*this); }
    TileColorType RecipeColor() const { return recipeColor; }

    bool PreDestroy() override;
    void TileDestroy(bool useEffect) override;
    void InitAfterAttachedToBoard() override;
    RuleEntry DefaultRuleEntry() const override;
    bool Freeze() override;

    bool isCollected = false;
    Vec3 scoopLocation{0};
    float flightDuration = 0;
    float minFlightDuration = 0;
    float maxFlightDuration = 1;
    float flyToObjectiveSpeed = 7.5f;
    AssetRef<Sprite> materialFrost;
    AssetRef<Sprite> materialNormal;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);
    Routine Collect();
    Ref<SpriteRenderer> Look() const;

    Ref<NeighbourMatchesListener> neighbourListener;
    int currentHP = 1;
    TileColorType recipeColor = TileColorType::None;
};
