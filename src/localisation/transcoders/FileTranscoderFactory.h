#pragma once

#include <filesystem>
#include <memory>

#include "localisation/transcoders/FileTranscoder.h"

namespace Quarvel::Localization::Transcoder {

namespace FileTranscoderFactory {

/// Chooses by the path's extension, and throws for one that no transcoder reads.
std::unique_ptr<FileTranscoder> GetTranscoder(const std::filesystem::path& path);
std::unique_ptr<FileTranscoder> GetTranscoderBySource(FileTranscoderSource source);

}  // namespace FileTranscoderFactory
}  // namespace Quarvel::Localization::Transcoder
