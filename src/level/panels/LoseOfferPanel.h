#pragma once

#include "economy/tables/OutOfMovesPrices.h"
#include "engine/widgets/CanvasGroup.h"
#include "level/Boosters.h"
#include "level/hud/ObjectivesRewardGroup.h"
#include "services/platform/AndroidBackButtonManager.h"

class GamePowerUp;
class PowerupRewardUIGroup;
class Snowball;

/// Offers more moves, and later boosters too, for crystals when a level is about to be lost.
class LoseOfferPanel : public Component, public IBackStackItem {
public:
    static void Describe(TypeBuilder<LoseOfferPanel>& type);

    /// Chooses the offer; `timesLost` counts from 1. The price table must not be empty.
    void SetTimesLost(int timesLost);
    // Once buying has begun, these do nothing.
    void OnContinue();
    void OnNo();
    void OnBackPressed() override;

private:
    void OnEnable() override;
    int NumOffered(Boosters::Kind kind) const { return outOfMovesPrices.powerups.at(static_cast<size_t>(kind)); }
    void ChoosePowerupColors() const;

    void StartUsing();
    void ActuallyUsingItem() const;
    void GrantPowerups() const;
    void FinishUsing();

    std::string OfferName() const;
    void LogShopAnalytics(bool isPurchased) const;

    Ref<Label> hardCurrencyCostText;
    Ref<Label> bonusMovesText;
    Ref<Label> balanceText;
    Ref<GamePowerUp> hammerPowerup;
    Ref<ObjectivesRewardGroup> objectivesRewardGroup;
    Ref<PowerupRewardUIGroup> powerupGroup;
    Ref<CanvasGroup> canvasGroup;
    Ref<Snowball> moveBonus;

    /// Set while a bought offer is being applied.
    Ref<Snowball> item;
    OutOfMovesPrices outOfMovesPrices;
    std::int64_t viewingStartTime = 0;
};
