#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/Baker.h"
#include "engine/io/File.h"

namespace {

std::vector<SourceFile> ReadAll(const std::vector<std::filesystem::path>& paths) {
    std::vector<SourceFile> files;
    for (const std::filesystem::path& path : paths) {
        if (std::filesystem::is_directory(path)) {
            std::ranges::copy(SourceTree(path).Files(), std::back_inserter(files));
        } else {
            files.push_back({path.filename(), File::Read(path)});
        }
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) try {
    Baker::Options options;
    options.jobs = std::thread::hardware_concurrency();
    std::vector<std::filesystem::path> ownSources;

    CLI::App app("Turns Quillary's content sources into its data folder.");
    app.add_option("sources", options.sources, "The assets folder")->required();
    app.add_option("data", options.data, "The data folder to bring up to date")->required();
    app.add_option("--cache", options.cache, "Where baked sources are remembered")->required();
    app.add_option("--code", ownSources, "This tool's files and folders: a change there outdates the cache")
        ->required();
    app.add_option("-j,--jobs", options.jobs, "How many sources to bake at once");
    CLI11_PARSE(app, argc, argv);
    options.version = Fingerprint(ReadAll(ownSources));

    const Baker::Report report = Baker::Bake(options);
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "bake: error: {}\n", error);
    }
    if (!report.errors.empty()) {
        return EXIT_FAILURE;
    }
    fmt::print("{}\n", report.Summary());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: error: {}\n", error.what());
    return EXIT_FAILURE;
}
