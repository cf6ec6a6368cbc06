/*
 * Keeps each baked result in a zip file named by a digest of the baker's version and the source's
 * fingerprint. Bake looks for that entry first; otherwise it runs the step, notes the lookups that
 * the step makes, and stores them with the assets. Find accepts an entry only while each noted
 * lookup still has the same answer, and renews its write time, by which Prune judges its age.
 */
#include "bake/BakeCache.h"

#include <chrono>
#include <set>
#include <utility>

#include "engine/assets/Pack.h"
#include "engine/io/Digest.h"
#include "engine/io/File.h"
#include "engine/io/Zip.h"

namespace fs = std::filesystem;

namespace {

// Beside its assets, an entry holds each question that the step put to `Source::Others`, with a digest of the answer.
constexpr std::string_view lookupKind = "lookup";

}  // namespace

BakeCache::BakeCache(fs::path folder, std::string bakerVersion, const SourceTree& sources)
    : folder(std::move(folder)), bakerVersion(std::move(bakerVersion)), sources(sources) {
    fs::create_directories(this->folder);
}

BakeCache::Result BakeCache::Bake(const SourceFile& file, const BakeStep& step) const {
    const fs::path entryPath = folder / Digest::Md5(bakerVersion + Fingerprint({file}));
    if (std::optional<BakedAssets> known = Find(entryPath)) {
        return {std::move(*known), true};
    }

    std::set<std::string> lookups;
    const auto others = [&](const std::string& pathEnd) {
        lookups.insert(pathEnd);
        return sources.EndingWith(pathEnd);
    };
    // With the suffix `.mesh.json`, `chair.mesh.json` gives the name `chair`. The file name must
    // end with the step's suffix.
    const std::string fileName = file.path.filename();
    BakedAssets assets = step.bake({file, fileName.substr(0, fileName.size() - step.suffix.size()), others});

    ZipWriter entry(ZipWriter::Method::Store);
    for (const std::string& pathEnd : lookups) {
        entry.Add(AssetId{std::string(lookupKind), pathEnd}.FileName(), DescribeLookup(pathEnd));
    }
    for (const BakedAsset& asset : assets) {
        entry.Add(AssetId{asset.kind, asset.name}.FileName(), asset.bytes);
    }
    File::Replace(entryPath, entry.Finish());
    return {std::move(assets), false};
}

std::optional<BakedAssets> BakeCache::Find(const fs::path& entryPath) const try {
    const Pack entry(entryPath);
    BakedAssets assets;
    for (const AssetKey& id : entry.Ids()) {
        std::string bytes = entry.Read(id);
        if (id.kind != lookupKind) {
            assets.push_back({std::string(id.kind), std::string(id.name), std::move(bytes)});
        } else if (bytes != DescribeLookup(std::string(id.name))) {
            // The entry's name does not cover the lookups, so the new bake replaces this entry
            // under the same path.
            return std::nullopt;
        }
    }
    fs::last_write_time(entryPath, fs::file_time_type::clock::now());
    return assets;
} catch (const std::runtime_error&) {
    return std::nullopt;  // missing or damaged: the source is baked again
}

std::string BakeCache::DescribeLookup(const std::string& pathEnd) const {
    return Fingerprint(sources.EndingWith(pathEnd));
}

void BakeCache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::days(30);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code error;
        // On failure last_write_time gives the smallest time, which would pass for an old one, so
        // the error is checked as well.
        if (entry.last_write_time(error) < oldest && !error) {
            fs::remove(entry, error);
        }
    }
}
