#pragma once

#include <optional>

#include "localisation/transcoders/ExternalSourceTranscoder.h"

namespace Quarvel::Localization::Transcoder {

/// Takes the texts of each culture as pairs.
class KeyValuePairsByCultureTranscoder : public ExternalSourceTranscoder {
public:
    Data::FilePtr FetchAndParseQuarvLocFile() const override;

    std::optional<Data::PairsByCulture> keyValuePairsByCulture;
};

}  // namespace Quarvel::Localization::Transcoder
