/*
 * Compares a tile count supplied by the caller with the configured one.
 */
#include "features/kit/BoardCondition.h"

#include "engine/Engine.h"

void BoardCondition::Describe(TypeBuilder<BoardCondition>& type) {
    type.Field("ruleEntry", &BoardCondition::ruleEntry)
        .Field("tileCount", &BoardCondition::tileCount)
        .Field("comparisonType", &BoardCondition::comparisonType)
        .Field("conditionType", &BoardCondition::conditionType);
}

// The board's count stands on the left: with LowerThan and a tileCount of 3, 2 holds and 3
// doesn't. conditionType plays no part here, so the caller has to apply it.
bool BoardCondition::HoldsFor(int count) const {
    switch (comparisonType) {
        case ComparisonType::Equal: return count == tileCount;
        case ComparisonType::NotEqual: return count != tileCount;
        case ComparisonType::GreaterThan: return count > tileCount;
        case ComparisonType::GreaterThanOrEqual: return count >= tileCount;
        case ComparisonType::LowerThan: return count < tileCount;
        case ComparisonType::LowerThanOrEqual: return count <= tileCount;
    }
    return false;
}
