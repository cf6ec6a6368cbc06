/*
 * Saves a parsed file, and turns a null one into false so that parsers can signal "nothing to
 * write".
 */
#include "localisation/transcoders/BaseTranscoder.h"

namespace Quarvel::Localization::Transcoder {

bool BaseTranscoder::ExportData(const Data::FilePtr& file, const std::filesystem::path& outputPath) const {
    if (!file) {
        return false;
    }
    file->Save(outputPath);
    return true;
}

}  // namespace Quarvel::Localization::Transcoder
