#pragma once

#include "board/spawning/RuleEntry.h"

NAMED_ENUM(ComparisonType, Equal, NotEqual, GreaterThan, GreaterThanOrEqual, LowerThan, LowerThanOrEqual);
NAMED_ENUM(ConditionType, Restriction, Necessity);

/// A spawn controller's test of the board: the number of tiles of the entry's kind against `tileCount`.
struct BoardCondition {
    static void Describe(TypeBuilder<BoardCondition>& type);

    bool HoldsFor(int count) const;

    RuleEntry ruleEntry;
    int tileCount = 0;
    ComparisonType comparisonType = ComparisonType::Equal;
    ConditionType conditionType = ConditionType::Restriction;
};
