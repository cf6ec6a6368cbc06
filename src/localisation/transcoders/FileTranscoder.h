#pragma once

#include <filesystem>

#include "engine/base/NamedEnum.h"
#include "localisation/transcoders/BaseTranscoder.h"

namespace Quarvel::Localization::Transcoder {

/// A kind of source file, named by its extension.
NAMED_ENUM(FileTranscoderSource, json);

/// Reads its texts from files on disk.
class FileTranscoder : public BaseTranscoder {
public:
    virtual FileTranscoderSource Source() const = 0;
    virtual Data::FilePtr ParseToQuarvLocFile(const std::filesystem::path& filePath) const = 0;
    virtual Data::FilePtr ParseDirectoryToQuarvLocFile(const std::filesystem::path& directoryPath) const = 0;

    bool Transcode(const std::filesystem::path& inputPath, const std::filesystem::path& outputPath) const;
};

}  // namespace Quarvel::Localization::Transcoder
