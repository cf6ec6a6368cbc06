#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

/// Which bundles need which; it is the asset "AssetBundleManifest" of the bundle "bundle".
class AssetBundleManifest : public Asset {
public:
    static constexpr std::string_view kind = "manifest";
    static AssetRef<AssetBundleManifest> Decode(const AssetSource& source);

    /// Direct and indirect ones, nearest first, each once and never the bundle itself.
    std::vector<std::string> AllDependencies(const std::string& bundle) const;

private:
    std::map<std::string, std::vector<std::string>> directDependencies;
};
