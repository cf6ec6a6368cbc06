#pragma once

#include "economy/store/StoreProduct.h"

class Json;

NAMED_ENUM(SpecialOfferConditionType, MinLevel, WinLevel, LoseLevel, WinStreak, LoseStreak, MinimumMoneySpent,
           MaximumMoneySpent, IsUnder13, Platform);
NAMED_ENUM(SpecialOfferVisualType, DEFAULT, STARTER_PACK);

/// One thing that must hold for a special offer to be made.
class SpecialOfferCondition {
public:
    bool IsTrue() const;

    SpecialOfferConditionType Type = SpecialOfferConditionType::MinLevel;
    std::string Data;
};

/// A store product offered for a while to the players who meet its conditions.
class SpecialOffer {
public:
    void InitData(std::string id, SpecialOfferVisualType visualType, int priority, bool usesDuration, int duration,
                  std::int64_t startTime, std::int64_t endTime, bool nowOrNever);
    bool IsStillActivated() const;
    /// Every condition holds; an offer with none always does.
    bool IsTriggered() const;
    /// A condition whose name is no type is logged and left out.
    void AddCondition(const Json& conditionData);
    std::int64_t EndTime() const;
    /// Its window runs from its making for its duration, rather than between two fixed moments.
    bool UsesDuration() const { return usesDuration; }
    std::string ToString() const;

    std::string Id;
    StoreProduct Product;
    SpecialOfferVisualType VisualType = SpecialOfferVisualType::DEFAULT;
    int Priority = 0;
    std::int64_t StartTime = 0;
    bool NowOrNever = false;
    /// Not saved.
    bool IsBought = false;
    std::vector<SpecialOfferCondition> Conditions;

private:
    /// Hours.
    int duration = 0;
    bool usesDuration = false;
    std::int64_t endTime = 0;
};
