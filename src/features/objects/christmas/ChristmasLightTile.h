#pragma once

#include "board/tiles/NormalTile.h"
#include "board/turn/NeighbourMatchesListener.h"

class Animator;

/// A light of a string laid out in a fixed order. Only the one that flashes hears the matches beside it and takes hits,
/// and one of those switches it on; it is never destroyed.
class ChristmasLightTile : public NormalTile {
public:
    NAMED_MEMBER_ENUM(LightState, LightOff, Flashing, LightOn);

    static void Describe(TypeBuilder<ChristmasLightTile>& type);

    static inline Event<ChristmasLightTile&> OnChristmasLightTileInit;
    /// For each matched neighbour while it flashes.
    static inline Event<ChristmasLightTile&> OnChristmasLightTileMatched;
    static inline Event<ChristmasLightTile&> OnChristmasLightSwitchOn;

    LightState State() const { return lightState; }
    void StartFlashing();
    void SwitchOff();

    void InitComponent() override;
    void SetTileColor(TileColorType /*value*/) override { color = TileColorType::None; }
    /// A direct hit on the flashing light switches it on; it stays.
    bool PreDestroy() override;
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColorType::None}; }
    /// So does a blast, which then leaves it out.
    bool Freeze() override;
    bool CountsForGoals() const override { return false; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Routine SwitchOn();
    void FlipCard();
    void HandleOnNeighborTileDestroy(NeighbourMatchesListener& listener, Match3BoardPiece& cell, NormalTile& tile);

    std::string flipAnimationTrigger = "flipCard";
    Ref<NeighbourMatchesListener> neighbourListener;
    Ref<Animator> animator;
    LightState lightState = LightState::LightOff;
};
