#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Base of the content that objects share: pictures, meshes, materials, clips.
/// A subclass names its `static constexpr std::string_view kind`, and either describes its fields or has a
/// `static AssetRef<T> Decode(const AssetSource&)` that throws on bad input.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// What it holds in memory, in bytes, for the developer tools' profilers; pictures are counted where they are held.
    virtual std::int64_t RuntimeBytes() const { return 0; }

private:
    std::string name;
};

template <class T>
using AssetRef = std::shared_ptr<T>;

/// An asset as it is stored; `file` is what error messages call it.
struct AssetSource {
    std::string file;
    std::string bytes;
};

namespace Detail {
using AssetDecoder = AssetRef<Asset> (*)(const AssetSource&);
template <class T>
AssetRef<Asset> DecodeAsset(const AssetSource& source);
AssetRef<Asset> RequireAsset(std::string_view kind, std::string_view name, AssetDecoder decode);
AssetRef<Asset> LoadAsset(std::string_view kind, std::string_view name, AssetDecoder decode);
}  // namespace Detail

/// Every asset is known by its kind and its name, and is decoded once for as long as something holds it.
namespace Assets {

/// Adds an asset from memory, ahead of the catalogue.
void Add(std::string_view kind, std::string_view name, std::string bytes);
std::optional<AssetSource> Read(std::string_view kind, std::string_view name);
/// `length` of its bytes from `offset` on, without reading the rest; throws where it is shorter.
std::optional<std::string> ReadPart(std::string_view kind, std::string_view name, std::uint64_t offset,
                                    std::uint64_t length);
/// Whether `Read` would find it, without inflating it.
bool Exists(std::string_view kind, std::string_view name);
/// Changes whenever `Read` or `Exists` may answer otherwise than before for some asset, so that what is kept from
/// an asset beyond a scene can be asked for again.
std::uint64_t SourcesStamp();

/// Logs an error and answers null if the asset is missing or malformed.
template <class T>
AssetRef<T> Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(Detail::LoadAsset(T::kind, name, Detail::DecodeAsset<T>));
}

/// Throws instead; for assets that are part of something else being loaded.
template <class T>
AssetRef<T> Require(std::string_view name) {
    return std::dynamic_pointer_cast<T>(Detail::RequireAsset(T::kind, name, Detail::DecodeAsset<T>));
}

/// Forgets the decoded assets that nothing else holds.
void ReleaseUnused();
/// Runs the hook at the start of every `ReleaseUnused`, so that what keeps assets from one scene to the next can let
/// go of those whose sources have changed, for them to be read again.
void OnReleasing(void (*hook)());
/// Every decoded asset, by kind and then by name.
void ForEachLoaded(const std::function<void(std::string_view kind, const Asset& asset)>& visit);

}  // namespace Assets
