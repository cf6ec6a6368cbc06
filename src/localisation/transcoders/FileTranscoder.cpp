/*
 * Lets the subclass parse the input, then hands the result to ExportData; exceptions from parsing
 * reach the caller.
 */
#include "localisation/transcoders/FileTranscoder.h"

namespace Quarvel::Localization::Transcoder {

bool FileTranscoder::Transcode(const std::filesystem::path& inputPath, const std::filesystem::path& outputPath) const {
    return ExportData(ParseToQuarvLocFile(inputPath), outputPath);
}

}  // namespace Quarvel::Localization::Transcoder
