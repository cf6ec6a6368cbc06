/*
 * Runs one bake from the command line: it reads the options, fingerprints the tool's own sources,
 * hands both to the Baker and reports the outcome. Errors go to stderr and give a failing exit
 * code, whether the Baker collected them or they were thrown.
 */
#include <fmt/format.h>

#include <thread>

#include "bake/Baker.h"
#include "bake/CommandLine.h"
#include "engine/io/File.h"

namespace {

// A folder contributes all the files its SourceTree lists, while a single file goes in under its
// bare name.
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
    BakeCommand command{.jobs = std::thread::hardware_concurrency()};
    // A value here means that the run ends now, with that exit code.
    if (const std::optional<int> exitCode = ReadCommandLine(argc, argv, command)) return *exitCode;
    Baker::Options options;
    options.sources = command.sources;
    options.data = command.data;
    options.cache = command.cache;
    options.jobs = command.jobs;
    options.version = Fingerprint(ReadAll(command.ownSources));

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
