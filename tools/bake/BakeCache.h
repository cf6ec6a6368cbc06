#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bake/BakeStep.h"

/// Remembers what each source was baked into, by content, so that checkouts and presets can share one folder.
class BakeCache {
public:
    /// `bakerVersion` is any text that changes whenever a step may give another result.
    BakeCache(std::filesystem::path folder, std::string bakerVersion, const SourceTree& sources);

    struct Result {
        BakedAssets assets;
        bool wasCached = false;
    };

    /// Runs the step unless its result is known. Safe to call from several threads for different files.
    Result Bake(const SourceFile& file, const BakeStep& step) const;

    /// Drops the entries that no bake has used for a month.
    void Prune() const;

private:
    std::optional<BakedAssets> Find(const std::filesystem::path& entryPath) const;
    std::string DescribeLookup(const std::string& pathEnd) const;

    std::filesystem::path folder;
    std::string bakerVersion;
    const SourceTree& sources;
};
