/*
 * Converts the stored pairs on each fetch. Unset pairs give null, which makes Transcode return
 * false; a set but empty collection is still converted.
 */
#include "localisation/transcoders/KeyValuePairsByCultureTranscoder.h"

namespace Quarvel::Localization::Transcoder {

Data::FilePtr KeyValuePairsByCultureTranscoder::FetchAndParseQuarvLocFile() const {
    if (!keyValuePairsByCulture) {
        return nullptr;
    }
    return Data::QuarvLocFileUtils::FromKeyValueByCultureDictionary(*keyValuePairsByCulture);
}

}  // namespace Quarvel::Localization::Transcoder
