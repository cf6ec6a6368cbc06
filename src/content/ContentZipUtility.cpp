/*
 * Packs one file into an archive, or unpacks an archive's files into a single folder, turning
 * exceptions into a logged warning and false. Unpacking writes each file under a temporary name
 * and renames it once complete.
 */
#include "content/ContentZipUtility.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/io/File.h"

namespace fs = std::filesystem;

namespace {

// Uses the `error_code` form because it runs inside a catch block. A file that is already gone is
// no error.
void RemovePartialFile(const fs::path& output) {
    std::error_code error;
    fs::remove(output.string() + "temp", error);
    if (!error) return;
    Log::Warning(
        "[ContentZipUtility] ZipDecompressFile: Failed to clean-up partially unzipped file: {}temp Exception: {}",
        output.string(), error.message());
}

}  // namespace

bool ContentZipUtility::ZipCompressFile(const fs::path& source, const fs::path& archive) {
    try {
        const std::string name = source.filename().string();
        Log::Info("Entry file name: {}", name);
        // The file clock's epoch is up to the implementation, so the time must become system time
        // before `to_time_t`.
        const auto modified = std::chrono::file_clock::to_sys(fs::last_write_time(source));
        ZipWriter writer;
        writer.Add(name, File::Read(source), std::chrono::system_clock::to_time_t(modified));
        File::Write(archive, writer.Finish());
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("[AssetBundlesExporter] ZipCompressFile: exception while zippping file: {}\n Exception: {}",
                     source.string(), failure.what());
        return false;
    }
}

bool ContentZipUtility::ZipDecompressFile(const fs::path& archive, const fs::path& destination,
                                          const UnzipEntryDelegate& validator, bool /*deleteZipOnSuccess*/) {
    // Declared outside the try so that the handler knows which file was in hand; empty means none
    // was begun.
    fs::path output;
    try {
        const ZipReader reader(archive);
        for (const ZipReader::Entry& entry : reader.Entries()) {
            if (entry.IsFolder()) continue;
            std::string name(entry.name);
            // The validator may change `name`, so the path check has to follow it. Files unpacked
            // before a refusal stay.
            if (validator && !validator(entry, name)) return false;
            if (!File::IsSafeRelativePath(name)) throw std::runtime_error("unsafe entry name " + name);

            // Entries with the same file name in different folders share one output, and the last
            // one wins.
            output = destination.parent_path() / fs::path(name).filename();
            File::Write(output.string() + "temp", reader.Read(entry));
            fs::rename(output.string() + "temp", output);
        }
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("[ContentZipUtility] ZipDecompressFile: error unzipping file. Exception: {}", failure.what());
        if (!output.empty()) RemovePartialFile(output);
        return false;
    }
}
