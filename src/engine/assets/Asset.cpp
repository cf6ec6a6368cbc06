/*
 * Finds, decodes and keeps assets by kind and name, with one store per world. RequireAsset returns
 * an asset that is decoded already, or else gets its source from the added bytes, the catalogue or
 * the kind's fallback, in this order, and decodes it. A decoder may ask for further assets and so
 * come back into RequireAsset, which is why keys are marked while they are being decoded.
 * LoadAsset does the same but logs a failure and returns null, and ReleaseUnused drops what only
 * the store still holds.
 */
#include "engine/assets/Asset.h"

#include <map>
#include <set>

#include "engine/assets/Catalogue.h"
#include "engine/assets/Fallbacks.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/WorldState.h"
#include "engine/types/Reader.h"

namespace {

struct AssetStore {
    // Bytes given at run time, by key; they go before the catalogue's.
    std::map<std::string, std::string> added;
    std::map<std::string, AssetRef<Asset>> decoded;
    // The keys whose decoders are running now, to notice an asset that contains itself.
    std::set<std::string> beingDecoded;
    std::uint64_t additions = 0;
};

// Asked for every asset that is used, so it is built by hand.
std::string KeyOf(std::string_view kind, std::string_view name) {
    // The kind comes last, as in "hero.clip". ForEachLoaded cuts it off at the last dot, so a name
    // may contain dots but a kind must not.
    std::string key;
    key.reserve(name.size() + 1 + kind.size());
    return key.append(name).append(1, '.').append(kind);
}

std::vector<void (*)()>& ReleasingHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

std::map<std::string_view, AssetFallback>& Fallbacks() {
    // Made on first use, so that a static RegisterFallback in another source file can register
    // before the statics of this one are ready.
    static std::map<std::string_view, AssetFallback> fallbacks;
    return fallbacks;
}

std::optional<AssetSource> ReadOrMakeUp(std::string_view kind, std::string_view name) {
    std::optional<AssetSource> source = Assets::Read(kind, name);
    const auto fallback = Fallbacks().find(kind);
    return source || fallback == Fallbacks().end() ? source : fallback->second(name);
}

}  // namespace

// The map keeps only a view of the kind, so its text must live as long as the program, as a
// literal does. A second fallback for a kind replaces the first.
RegisterFallback::RegisterFallback(std::string_view kind, AssetFallback fallback) { Fallbacks()[kind] = fallback; }

AssetRef<Asset> Detail::RequireAsset(std::string_view kind, std::string_view name, AssetDecoder decode) {
    AssetStore& store = WorldState<AssetStore>();
    {
        // Most asks find it decoded, so the key is built where it needs no memory of its own.
        thread_local std::string probe;
        probe.assign(name).append(1, '.').append(kind);
        if (const auto known = store.decoded.find(probe); known != store.decoded.end()) return known->second;
    }
    // A string of its own, as the decoder may ask for other assets, and each ask overwrites
    // `probe`.
    const std::string key = KeyOf(kind, name);

    const std::optional<AssetSource> source = ReadOrMakeUp(kind, name);
    if (!source) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    // If a asks for b and b asks for a, the second ask for a ends here instead of recursing
    // without end.
    if (!store.beingDecoded.insert(key).second)
        throw std::runtime_error(fmt::format("{} \"{}\" contains itself", kind, name));
    // Set up only after the insertion has worked, or the failing inner ask would remove the outer
    // one's mark. It also runs on an exception, so a failed asset can be asked for again.
    const ScopeExit done([&] { store.beingDecoded.erase(key); });

    AssetRef<Asset> asset;
    Reader reader(source->file);
    reader.At("", [&] { asset = decode(*source); });
    if (!asset) reader.Fail("cannot be decoded");
    asset->SetName(std::string(name));
    // Reached only on success: a failure is not remembered, and the next ask tries afresh.
    return store.decoded[key] = asset;
}

AssetRef<Asset> Detail::LoadAsset(std::string_view kind, std::string_view name, AssetDecoder decode) {
    try {
        return RequireAsset(kind, name, decode);
    } catch (const std::exception& error) {
        Log::Error("[Assets] {}", error.what());
        return nullptr;
    }
}

void Assets::Add(std::string_view kind, std::string_view name, std::string bytes) {
    AssetStore& store = WorldState<AssetStore>();
    // An asset that is already decoded stays as it is; the new bytes count once it has been
    // released and is asked for again.
    store.added[KeyOf(kind, name)] = std::move(bytes);
    // Counts replacements too, so that SourcesStamp also moves when the number of entries does
    // not.
    ++store.additions;
}

std::optional<AssetSource> Assets::Read(std::string_view kind, std::string_view name) {
    const AssetStore& store = WorldState<AssetStore>();
    if (const auto added = store.added.find(KeyOf(kind, name)); added != store.added.end()) {
        return AssetSource{added->first, added->second};
    }
    return Catalogue::Current().Read({std::string(kind), std::string(name)});
}

std::optional<std::string> Assets::ReadPart(std::string_view kind, std::string_view name, std::uint64_t offset,
                                            std::uint64_t length) {
    const AssetStore& store = WorldState<AssetStore>();
    if (const auto added = store.added.find(KeyOf(kind, name)); added != store.added.end()) {
        const std::string& bytes = added->second;
        // Subtracts instead of adding, as offset + length could overflow. With 100 bytes, an
        // offset of 60 and a length of 50, 50 is more than the 40 that are left, so it throws.
        if (offset > bytes.size() || length > bytes.size() - offset) {
            throw std::out_of_range(
                fmt::format("{} \"{}\" is shorter than {} bytes from {}", kind, name, length, offset));
        }
        return bytes.substr(offset, length);
    }
    return Catalogue::Current().ReadPart({std::string(kind), std::string(name)}, offset, length);
}

bool Assets::Exists(std::string_view kind, std::string_view name) {
    const AssetStore& store = WorldState<AssetStore>();
    // Skips building a key when nothing has been added.
    return (!store.added.empty() && store.added.contains(KeyOf(kind, name))) ||
           Catalogue::Current().Contains({kind, name});
}

std::uint64_t Assets::SourcesStamp() {
    return WorldState<AssetStore>().additions + Catalogue::Current().OverridesStamp();
}

void Assets::ForEachLoaded(const std::function<void(std::string_view kind, const Asset& asset)>& visit) {
    // `visit` must not release assets, as that could erase the entry that the loop stands on.
    for (const auto& [key, asset] : WorldState<AssetStore>().decoded) {
        const std::string_view kind = std::string_view(key).substr(key.rfind('.') + 1);
        if (asset) visit(kind, *asset);
    }
}

void Assets::OnReleasing(void (*hook)()) { ReleasingHooks().push_back(hook); }

void Assets::ReleaseUnused() {
    // The hooks go first, so that references they let go of no longer count below.
    for (void (*hook)() : ReleasingHooks()) hook();
    // Letting go of a material can leave its picture unused in turn.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // A count of 1 is the store's own reference. Each pass can free assets that only the erased
    // ones held, so it repeats until a pass erases nothing.
    while (std::erase_if(WorldState<AssetStore>().decoded, isUnused) > 0) {
    }
}
