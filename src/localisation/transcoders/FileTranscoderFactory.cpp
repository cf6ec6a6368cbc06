/*
 * Picks a transcoder in two steps: the path's extension becomes a FileTranscoderSource, and that
 * value selects the class to create.
 */
#include "localisation/transcoders/FileTranscoderFactory.h"

#include "localisation/transcoders/JsonTranscoder.h"

namespace Quarvel::Localization::Transcoder {

std::unique_ptr<FileTranscoder> FileTranscoderFactory::GetTranscoder(const std::filesystem::path& path) {
    // Drops the leading dot: "fr-FR.json" gives ".json", then "json". With no extension there is
    // nothing to erase, which is allowed.
    const std::string extension = path.extension().string().erase(0, 1);
    const std::optional<FileTranscoderSource> source = ParseEnum<FileTranscoderSource>(extension, true);
    if (!source) {
        throw std::invalid_argument(extension + " is not a supported file extention");
    }
    return GetTranscoderBySource(*source);
}

std::unique_ptr<FileTranscoder> FileTranscoderFactory::GetTranscoderBySource(FileTranscoderSource source) {
    // Null for any source other than json.
    return source == FileTranscoderSource::json ? std::make_unique<JsonTranscoder>() : nullptr;
}

}  // namespace Quarvel::Localization::Transcoder
