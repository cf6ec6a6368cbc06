/*
 * Translates locale names into cultures once, at construction, and stores them in the inherited
 * member, which the inherited fetch then reads.
 */
#include "localisation/transcoders/KeyValuePairsByLocaleTranscoder.h"

namespace Quarvel::Localization::Transcoder {

KeyValuePairsByLocaleTranscoder::KeyValuePairsByLocaleTranscoder(const Data::PairsByLocale& keyValuePairsByLocales) {
    keyValuePairsByCulture = Data::QuarvLocFileUtils::ChangeKeyToCultureDefinition(keyValuePairsByLocales);
}

}  // namespace Quarvel::Localization::Transcoder
