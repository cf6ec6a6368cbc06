#pragma once

#include "engine/base/NamedEnum.h"
#include "localisation/data/QuarvLocFileUtils.h"

// Transcoders turn texts that are kept elsewhere into binary localisation files.
namespace Quarvel::Localization::Transcoder {

/// A kind of source file, named by its extension.
NAMED_ENUM(FileTranscoderSource, json);

/// What every transcoder can do: say whether it works here, and write a file.
class BaseTranscoder {
public:
    virtual ~BaseTranscoder() = default;

    virtual bool IsSupported() const { return true; }
    virtual bool ValidateSupported() const { return IsSupported(); }
    /// False, writing nothing, when there is no file.
    virtual bool ExportData(const Data::FilePtr& file, const std::filesystem::path& outputPath) const;
};

/// Reads its texts from files on disk.
class FileTranscoder : public BaseTranscoder {
public:
    virtual FileTranscoderSource Source() const = 0;
    virtual Data::FilePtr ParseToQuarvLocFile(const std::filesystem::path& filePath) const = 0;
    virtual Data::FilePtr ParseDirectoryToQuarvLocFile(const std::filesystem::path& directoryPath) const = 0;

    bool Transcode(const std::filesystem::path& inputPath, const std::filesystem::path& outputPath) const;
};

/// Is handed its texts by code.
class ExternalSourceTranscoder : public BaseTranscoder {
public:
    virtual Data::FilePtr FetchAndParseQuarvLocFile() const = 0;

    bool Transcode(const std::filesystem::path& outputPath) const;
};

/// Takes the texts of each culture as pairs.
class KeyValuePairsByCultureTranscoder : public ExternalSourceTranscoder {
public:
    Data::FilePtr FetchAndParseQuarvLocFile() const override;

    std::optional<Data::PairsByCulture> keyValuePairsByCulture;
};

/// The same, with the cultures given by name.
class KeyValuePairsByLocaleTranscoder : public KeyValuePairsByCultureTranscoder {
public:
    explicit KeyValuePairsByLocaleTranscoder(const Data::PairsByLocale& keyValuePairsByLocales);
};

namespace FileTranscoderFactory {

/// Chooses by the path's extension, and throws for one that no transcoder reads.
std::unique_ptr<FileTranscoder> GetTranscoder(const std::filesystem::path& path);
std::unique_ptr<FileTranscoder> GetTranscoderBySource(FileTranscoderSource source);

}  // namespace FileTranscoderFactory
}  // namespace Quarvel::Localization::Transcoder
