#pragma once

#include "engine/base/NamedEnum.h"

namespace Quarvel::Core::Extensions::EnumExtensions {

/// What a function `DescriptionOf(E)` beside the enumeration says of the member, or else the member's name.
template <NamedEnum E>
std::string GetEnumDescription(E value) {
    std::string description;
    if constexpr (requires { DescriptionOf(value); }) {
        description = DescriptionOf(value);
    }
    return description.empty() ? EnumName(value) : description;
}

/// The number of members of the value's enumeration.
template <NamedEnum E>
int GetLength(E /*value*/) {
    return static_cast<int>(EnumTable::Of<E>().Entries().size());
}

}  // namespace Quarvel::Core::Extensions::EnumExtensions
