#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/io/Zip.h"

/// Packs and unpacks single files for the content tools. A failure is a warning and a false answer.
namespace ContentZipUtility {

/// May rename the entry; false stops the unpacking.
using UnzipEntryDelegate = std::function<bool(const ZipReader::Entry& entry, std::string& name)>;

bool ZipCompressFile(const std::filesystem::path& source, const std::filesystem::path& archive);

/// Every file lands beside `destination`, whatever folders the archive names. The archive always stays.
bool ZipDecompressFile(const std::filesystem::path& archive, const std::filesystem::path& destination,
                       const UnzipEntryDelegate& validator = {}, bool deleteZipOnSuccess = false);

}  // namespace ContentZipUtility
