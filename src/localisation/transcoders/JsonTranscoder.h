#pragma once

#include "localisation/transcoders/FileTranscoder.h"

namespace Quarvel::Localization::Transcoder {

/// Reads one JSON object of texts for each culture, from a file named after it: "fr-FR.json".
class JsonTranscoder : public FileTranscoder {
public:
    static Data::TextPairs GetDictionaryFromFile(const std::filesystem::path& file, CultureDefinition& culture);

    FileTranscoderSource Source() const override { return FileTranscoderSource::json; }
    Data::FilePtr ParseToQuarvLocFile(const std::filesystem::path& filePath) const override;
    /// Throws when two files name one culture.
    Data::FilePtr ParseDirectoryToQuarvLocFile(const std::filesystem::path& directoryPath) const override;

    bool TranscodeDirectory(const std::filesystem::path& path, const std::filesystem::path& destinationFile) const;
};

}  // namespace Quarvel::Localization::Transcoder
