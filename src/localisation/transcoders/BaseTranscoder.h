#pragma once

#include <filesystem>

#include "localisation/data/QuarvLocFileUtils.h"

// Transcoders turn texts that are kept elsewhere into binary localisation files.
namespace Quarvel::Localization::Transcoder {

/// What every transcoder can do: say whether it works here, and write a file.
class BaseTranscoder {
public:
    virtual ~BaseTranscoder() = default;

    virtual bool IsSupported() const { return true; }
    virtual bool ValidateSupported() const { return IsSupported(); }
    /// False, writing nothing, when there is no file.
    virtual bool ExportData(const Data::FilePtr& file, const std::filesystem::path& outputPath) const;
};

}  // namespace Quarvel::Localization::Transcoder
