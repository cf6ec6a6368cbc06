#pragma once

#include "data/ConfigData.h"
#include "economy/store/StoreProduct.h"

/// One offer of the chain of custom offers. Its start and its cooldown are saved, and shared by whichever offer is
/// current.
class CustomOffer {
public:
    /// A length that is missing or no integer is logged, and stays 0.
    CustomOffer(std::string id, StoreProduct product, const ConfigData::Attributes& attributes);

    bool IsStillActivated() const;

    // Seconds; a negative configured length takes the General default.
    int CooldownBought() const;
    int CooldownNotBought() const;
    int Duration() const;
    int MaxHardCurrency() const;
    std::int64_t StartTime() const;
    void SetStartTime(std::int64_t time) const;
    /// Its start and its duration: when it runs out.
    std::int64_t EndTime() const { return StartTime() + Duration(); }
    bool IsOnCooldown() const;
    void SetIsOnCooldown(bool value) const;
    /// Lengthens the cooldowns or the duration by a pause; until the offers are next rebuilt.
    void ExtendCooldowns(int seconds);
    void ExtendDuration(int seconds);

    std::string Id;
    StoreProduct Product;
    std::string IdBought;
    std::string IdNotBought;
    std::string Tag;

private:
    int cooldownBought = 0;
    int cooldownNotBought = 0;
    int duration = 0;
    int maxHardCurrency = 0;
};
