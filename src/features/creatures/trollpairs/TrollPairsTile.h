#pragma once

#include "board/tiles/BrimoraNormalTile.h"

class TrollPairsRenderer;

/// A troll in a gem's place: red ones are girls and blue ones boys, and swapping a boy with a girl unites them.
class TrollPairsTile : public BrimoraNormalTile {
public:
    enum class HeartGender { RandomGender = -1, Male = 0, Female = 1 };

    static inline Event<TrollPairsTile&> OnInitHeartTile;
    static inline Event<TrollPairsTile&> OnGenderHeartAssigned;
    static inline Event<TrollPairsTile&> OnDestroyHeartTile;

    void InitComponent() override;
    void RaiseEventTileMovingChanged() override;
    void TileDestroy(bool /*useEffect*/) override;
    void RaiseEventTileStartedActiveGravity() override;
    /// Only a troll of the other colour.
    bool IsMatchWith(const NormalTile& otherTile) const override;
    /// No gem matches it, even one of its colour: a troll leaves the board with its partner.
    bool CanBeMatched() const override { return false; }
    /// A goal for trolls counts girls and boys alike.
    bool CountsAsAnyColor() const override { return true; }
    RuleEntry DefaultRuleEntry() const override { return {Class().Kind(), TileColor()}; }

    HeartGender gender = HeartGender::RandomGender;

protected:
    void OnWake() override;

private:
    Ref<TrollPairsRenderer> heartRenderer;
};
