#pragma once

#include <filesystem>

#include "localisation/transcoders/BaseTranscoder.h"

namespace Quarvel::Localization::Transcoder {

/// Is handed its texts by code.
class ExternalSourceTranscoder : public BaseTranscoder {
public:
    virtual Data::FilePtr FetchAndParseQuarvLocFile() const = 0;

    bool Transcode(const std::filesystem::path& outputPath) const;
};

}  // namespace Quarvel::Localization::Transcoder
