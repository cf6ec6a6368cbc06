/*
 * Carries texts from a source to a saved localisation file. Each Transcode obtains a file from a
 * virtual parse or fetch method and ends in ExportData, whose result it returns. The factory
 * functions choose the file transcoder by extension.
 */
#include "localisation/transcoders/Transcoder.h"

#include "engine/base/NamedEnum.h"
#include "localisation/transcoders/JsonTranscoder.h"

namespace Quarvel::Localization::Transcoder {

bool BaseTranscoder::ExportData(const Data::FilePtr& file, const std::filesystem::path& outputPath) const {
    // Stops a fetch that found no data from reaching Save.
    if (!file) {
        return false;
    }
    file->Save(outputPath);
    return true;
}

bool FileTranscoder::Transcode(const std::filesystem::path& inputPath, const std::filesystem::path& outputPath) const {
    return ExportData(ParseToQuarvLocFile(inputPath), outputPath);
}

bool ExternalSourceTranscoder::Transcode(const std::filesystem::path& outputPath) const {
    // The short-circuit keeps the fetch from running when validation fails.
    return ValidateSupported() && ExportData(FetchAndParseQuarvLocFile(), outputPath);
}

Data::FilePtr KeyValuePairsByCultureTranscoder::FetchAndParseQuarvLocFile() const {
    // Tells pairs that were never given from an empty collection, which would be converted.
    if (!keyValuePairsByCulture) {
        return nullptr;
    }
    return Data::QuarvLocFileUtils::FromKeyValueByCultureDictionary(*keyValuePairsByCulture);
}

KeyValuePairsByLocaleTranscoder::KeyValuePairsByLocaleTranscoder(const Data::PairsByLocale& keyValuePairsByLocales) {
    // Filling the base class's member is enough, since fetching needs nothing else.
    keyValuePairsByCulture = Data::QuarvLocFileUtils::ChangeKeyToCultureDefinition(keyValuePairsByLocales);
}

std::unique_ptr<FileTranscoder> FileTranscoderFactory::GetTranscoder(const std::filesystem::path& path) {
    // Takes off the dot, so "texts/de-DE.json" is looked up as "json".
    const std::string extension = path.extension().string().erase(0, 1);
    const std::optional<FileTranscoderSource> source = ParseEnum<FileTranscoderSource>(extension, true);
    // An unknown extension ends here with an exception, so the dereference below always has a
    // value.
    if (!source) {
        throw std::invalid_argument(extension + " is not a supported file extention");
    }
    return GetTranscoderBySource(*source);
}

std::unique_ptr<FileTranscoder> FileTranscoderFactory::GetTranscoderBySource(FileTranscoderSource source) {
    return source == FileTranscoderSource::json ? std::make_unique<JsonTranscoder>() : nullptr;
}

}  // namespace Quarvel::Localization::Transcoder
