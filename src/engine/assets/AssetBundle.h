#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadedAsset.h"

class Pack;

/// An open bundle file.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    /// Null when the file is missing or damaged, or when a `crc` other than 0 is not the file's.
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& path, std::uint32_t crc = 0);

    const std::string& Name() const { return name; }
    /// Its templates, sprites and materials, as "Name.kind". The other kinds are reached through those.
    std::vector<std::string> AssetNames() const;
    /// The open file, shared by every bundle opened on it; null once unloaded. Bundles with one pack list the same
    /// names.
    const std::shared_ptr<const Pack>& Contents() const { return pack; }

    /// By a listed name or a bare one; `Load<SceneObject>` gives a template. Null when the bundle holds no such `T`.
    template <class T>
    Loaded<T> Load(std::string_view assetName) const {
        const std::string bareName = Find(KindOf<T>(), assetName);
        return bareName.empty() ? nullptr : LoadByName<T>(bareName);
    }

    template <class T>
    AssetRequest<T> LoadAsync(std::string assetName) const {
        return AssetRequest<T>([bundle = shared_from_this(), assetName] { return bundle->Load<T>(assetName); });
    }

    /// Closes the file; nothing more can be loaded from it. With `releaseAssets`, the decoded assets that nothing holds
    /// any longer are freed too. One that is still in use is never taken away.
    void Unload(bool releaseAssets);
    bool IsLoaded() const { return pack != nullptr; }

private:
    AssetBundle(std::string name, std::shared_ptr<const Pack> pack);
    /// The bare name, or an empty one.
    std::string Find(std::string_view kind, std::string_view assetName) const;

    std::string name;
    std::shared_ptr<const Pack> pack;
};
