#pragma once

#include "localisation/transcoders/KeyValuePairsByCultureTranscoder.h"

namespace Quarvel::Localization::Transcoder {

/// The same, with the cultures given by name.
class KeyValuePairsByLocaleTranscoder : public KeyValuePairsByCultureTranscoder {
public:
    explicit KeyValuePairsByLocaleTranscoder(const Data::PairsByLocale& keyValuePairsByLocales);
};

}  // namespace Quarvel::Localization::Transcoder
