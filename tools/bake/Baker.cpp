/*
 * Turns the source tree into the files of the data folder, held in memory until the bake has
 * succeeded. Packed sources are baked on worker threads, and the calling thread gathers their
 * assets into `packs`, where the texts and the bundle manifest join them. ZipPacks turns the packs
 * into entries of `files`, beside the data files and pages, and WriteFiles brings the folder in
 * line with `files`. A source's error goes into the report so that the others are still tried, and
 * any reported error stops the bake before it writes to the data folder.
 */
#include "bake/Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "bake/Tables.h"
#include "bake/Texts.h"
#include "engine/assets/Pack.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Digest.h"
#include "engine/io/File.h"

namespace fs = std::filesystem;

namespace {

const fs::path resourceFolder = "resources";
const fs::path streamingFolder = "streaming";
const fs::path bundleFolder = streamingFolder / "bundle";
const std::string dependenciesFile = "bundles.json";
const std::string textFolder = "text/en/";
/// Web pages that the game opens in the player's browser, copied as they stand.
const fs::path pageFolder = "pages";

/// Whether the file is joined with others of its folder rather than baked by a step.
bool IsJoined(const SourceFile& file) {
    return file.Folder(0) == "tables" || file.Folder(0) == "levels" || file.Folder(0) == pageFolder ||
           file.path == dependenciesFile || file.path.native().starts_with(textFolder);
}

/// Empty for a file that lies outside every pack, and can only serve other sources.
fs::path PackOf(const SourceFile& file) {
    // `bundles/rooms/chair.mesh.json` goes to `streaming/bundle/rooms`, and a file in `sounds` to
    // `resources/sounds`. A file directly in `bundles` names no bundle and gets no pack.
    const std::string top = file.Folder(0);
    if (top == "bundles" && !file.Folder(1).empty()) {
        return bundleFolder / file.Folder(1);
    }
    return top == "scenes" || top == "resources" || top == "sounds" ? resourceFolder / top : "";
}

template <typename Task>
void RunAll(std::vector<Task>& tasks, unsigned jobs) {
    // Each worker takes the next index from the shared counter, so a task runs once, on whichever
    // worker is free. The jthreads join when `workers` is destroyed, so the tasks are done on
    // return, and `next`, declared earlier, outlives the threads. Zero jobs still gives one
    // worker.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned worker = 0; worker < std::max(jobs, 1u); ++worker) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < tasks.size(); index = next++) {
                tasks[index]();
            }
        });
    }
}

Json ManifestEntry(const std::string& name, const std::string& bytes) {
    return Json::Object({{"Name", name},
                         {"Size", bytes.size()},
                         {"Hash", Digest::Md5(bytes)},
                         {"Required", true},
                         {"DeviceRequirements", ""},
                         {"VersionId", "1.0.0"},
                         {"BuildId", 1}});
}

}  // namespace

// `cache` keeps a reference to the member `sources`, so that member must stay declared ahead of
// it. `options` is the caller's object, which outlives the Baker because the Baker exists only
// during the call to Bake.
Baker::Baker(const Options& options)
    : options(options), sources(options.sources), cache(options.cache, options.version, sources) {}

Baker::Report Baker::Bake(const Options& options) {
    Baker baker(options);
    baker.BakePackedSources();
    baker.Attempt([&] { baker.AddTexts(); });
    baker.Attempt([&] { At(dependenciesFile, [&] { baker.AddBundleManifest(); }); });
    baker.Attempt([&] { baker.AddDataFiles(); });
    baker.AddPages();
    baker.report.sourcesSeen = baker.sources.Files().size();
    if (baker.report.errors.empty()) {
        // The order counts: the manifests hash bytes already in `files`, so the packs are zipped
        // first, and WriteFiles deletes what `files` does not name, so it follows every addition.
        baker.ZipPacks();
        baker.AddContentManifest("data");
        baker.AddContentManifest("bundle");
        baker.WriteFiles();
        baker.cache.Prune();
    }
    return baker.report;
}

void Baker::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        report.errors.emplace_back(error.what());
    }
}

void Baker::BakePackedSources() {
    std::vector<const SourceFile*> packed;
    std::vector<std::packaged_task<BakeCache::Result()>> tasks;
    for (const SourceFile& file : sources.Files()) {
        if (IsJoined(file)) {
            continue;
        }
        if (const BakeStep* step = FindStep(file)) {
            packed.push_back(&file);
            tasks.emplace_back([this, &file, step] { return At(file.path, [&] { return cache.Bake(file, *step); }); });
        } else {
            report.errors.push_back(file.path.string() + ": not a kind of source that can be baked");
        }
    }
    RunAll(tasks, options.jobs);

    // The workers have finished, so this thread alone changes `packs`, `originByName` and the
    // report. Results are taken in the order of the tasks, which keeps thread timing out of the
    // archives.
    for (size_t index = 0; index < tasks.size(); ++index) {
        Attempt([&] {
            // get() throws again here what the step threw, so Attempt can add it to the report.
            BakeCache::Result result = tasks[index].get_future().get();
            report.sourcesBaked += result.wasCached ? 0 : 1;
            for (BakedAsset& asset : result.assets) {
                AddToPack(PackOf(*packed[index]), std::move(asset), packed[index]->path);
            }
        });
    }
}

void Baker::AddToPack(const fs::path& pack, BakedAsset asset, const std::string& origin) {
    // This is reached only when there is an asset to place, so a source outside the packs passes
    // as long as its step yields none.
    if (pack.empty()) {
        throw std::runtime_error(origin + ": belongs in bundles/<bundle>/, scenes/, resources/ or sounds/");
    }
    const AssetId id{asset.kind, asset.name};
    // Names are compared across all packs and without regard to case. A listed asset takes its
    // name whatever its kind, so a listed `Chair` clashes with a listed `chair` of another kind in
    // another bundle. When the name is taken, emplace changes nothing and `first` points at the
    // earlier origin.
    const auto [first, isNew] =
        originByName.emplace(Strings::ToLower(id.IsListed() ? id.name + "." : id.FileName()), origin);
    if (!isNew) {
        throw std::runtime_error(fmt::format("{}: the name \"{}\" is taken by {}", origin, id.name, first->second));
    }
    packs[pack].push_back(std::move(asset));
}

void Baker::AddTexts() {
    AddToPack(resourceFolder / "texts", {"text", "LocalizationFile", JoinTexts(sources.StartingWith(textFolder))},
              textFolder);
}

void Baker::AddBundleManifest() {
    const std::vector<SourceFile> declared = sources.StartingWith(dependenciesFile);
    Json manifest = declared.empty() ? Json::Object() : Json::Parse(declared.front().text);
    // Every declared bundle gets a pack, even one without sources, before any dependency is
    // checked. So a bundle may depend on one that is listed after it.
    for (const auto& [bundle, dependencies] : manifest.Members()) {
        packs.try_emplace(bundleFolder / bundle);
    }
    for (const auto& [bundle, dependencies] : manifest.Members()) {
        for (const Json& dependency : dependencies.Items()) {
            if (!packs.contains(bundleFolder / dependency.AsString())) {
                throw std::runtime_error(fmt::format("{}: there is no bundle \"{}\"", bundle, dependency.AsString()));
            }
        }
    }
    AddToPack(bundleFolder / "bundle", {"manifest", "AssetBundleManifest", manifest.Dump()}, dependenciesFile);
}

void Baker::AddDataFiles() {
    for (auto& [id, text] : BakeDataFiles(sources)) {
        files[streamingFolder / "data" / (id + ".json")] = std::move(text);
    }
}

void Baker::AddPages() {
    for (const SourceFile& page : sources.StartingWith(pageFolder.string() + "/")) files[page.path] = page.text;
}

void Baker::ZipPacks() {
    for (auto& [path, assets] : packs) {
        // What is large is compressed already, and stored entries are read at the speed of the disk.
        ZipWriter archive(ZipWriter::Method::Store);
        // The bytes are moved into the archive, so the assets in `packs` must not be read for
        // their content after this.
        for (BakedAsset& asset : assets) {
            archive.Add(AssetId{asset.kind, asset.name}.FileName(), std::move(asset.bytes));
        }
        files[path] = archive.Finish();
    }
}

void Baker::AddContentManifest(const std::string& item) {
    Json content = Json::Object();
    for (const auto& [path, bytes] : files) {
        if (path.parent_path() == streamingFolder / item) {
            content.Set(path.filename().string(), ManifestEntry(path.filename(), bytes));
        }
    }
    // Added after the loop, so the manifest does not list itself.
    files[streamingFolder / item / (item + ".manifest.json.txt")] = Json::Object({{"Content", content}}).Dump();
}

void Baker::WriteFiles() {
    for (const auto& [path, bytes] : files) {
        const fs::path target = options.data / path;
        if (File::TryRead(target) != bytes) {
            fs::create_directories(target.parent_path());
            File::Replace(target, bytes);  // a running game keeps reading the archive that it opened
            ++report.filesWritten;
        } else {
            ++report.filesKept;
        }
    }
    // The paths are gathered before any is removed, so that the folders do not change under the
    // iterator. Only the three folders that the baker fills are searched; other files in the data
    // folder stay.
    std::vector<fs::path> stale;
    for (const fs::path& folder : {resourceFolder, streamingFolder, pageFolder}) {
        if (!fs::is_directory(options.data / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(options.data / folder)) {
            if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(options.data))) {
                stale.push_back(entry);
            }
        }
    }
    for (const fs::path& path : stale) {
        fs::remove(path);
    }
}

std::string Baker::Report::Summary() const {
    const std::string sources = sourcesBaked == 0
                                    ? fmt::format("Content: none of the {} sources had changed", sourcesSeen)
                                    : fmt::format("Content: baked {} changed sources of {}", sourcesBaked, sourcesSeen);
    const size_t files = filesWritten + filesKept;
    if (filesWritten == 0) return fmt::format("{}; the data folder's {} files were up to date.", sources, files);
    if (filesKept == 0) return fmt::format("{}; wrote the data folder's {} files.", sources, files);
    return fmt::format("{}; rewrote {} of the data folder's {} files.", sources, filesWritten, files);
}
