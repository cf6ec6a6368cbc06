#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/BakeCache.h"

/// Turns a folder of sources into the game's data folder.
class Baker {
public:
    struct Options {
        std::filesystem::path sources;
        std::filesystem::path data;
        std::filesystem::path cache;
        /// Changes whenever a step may give another result.
        std::string version = {};
        unsigned jobs = 1;
    };

    struct Report {
        /// One for each bad source, naming the file and the place. With any, the data folder is left as it was.
        std::vector<std::string> errors;
        size_t sourcesBaked = 0;
        size_t sourcesSeen = 0;
        size_t filesWritten = 0;
        size_t filesKept = 0;

        /// One line that says what the bake did, for the build's output.
        std::string Summary() const;
    };

    static Report Bake(const Options& options);

private:
    /// File contents by their path in the data folder.
    using Files = std::map<std::filesystem::path, std::string>;

    explicit Baker(const Options& options);

    void BakePackedSources();
    void AddToPack(const std::filesystem::path& pack, BakedAsset asset, const std::string& origin);
    void AddTexts();
    void AddBundleManifest();
    void AddDataFiles();
    void AddPages();
    void AddContentManifest(const std::string& item);
    void ZipPacks();
    void WriteFiles();
    void Attempt(const std::function<void()>& work);

    const Options& options;
    const SourceTree sources;
    const BakeCache cache;
    std::map<std::filesystem::path, BakedAssets> packs;
    std::map<std::string, std::string> originByName;
    Files files;
    Report report;
};
