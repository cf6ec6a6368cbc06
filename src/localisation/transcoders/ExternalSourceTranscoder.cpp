/*
 * Checks for support before fetching, so an unsupported transcoder fetches nothing, and returns
 * what ExportData reports.
 */
#include "localisation/transcoders/ExternalSourceTranscoder.h"

namespace Quarvel::Localization::Transcoder {

bool ExternalSourceTranscoder::Transcode(const std::filesystem::path& outputPath) const {
    return ValidateSupported() && ExportData(FetchAndParseQuarvLocFile(), outputPath);
}

}  // namespace Quarvel::Localization::Transcoder
