#pragma once

#include "engine/assets/Asset.h"

/// Makes up the source of an asset that the catalogue lacks, or answers nothing.
using AssetFallback = std::optional<AssetSource> (*)(std::string_view name);

/// Gives a kind of asset its fallback for as long as the program runs.
struct RegisterFallback {
    RegisterFallback(std::string_view kind, AssetFallback fallback);
};
