/*
 * Turns JSON files into one localisation file, taking each culture from a file name and its texts
 * from the content. Single files and directories both go through ParseFiles, which collects the
 * pairs of every culture before converting them together. TranscodeDirectory adds the saving step.
 */
#include "localisation/transcoders/JsonTranscoder.h"

#include <set>

#include "core/utilities/IOUtil.h"
#include "engine/base/Json.h"
#include "engine/io/File.h"

namespace Quarvel::Localization::Transcoder {
namespace {

Data::FilePtr ParseFiles(const std::vector<std::filesystem::path>& files) {
    Data::PairsByCulture cultures;
    std::set<CultureDefinition> seen;
    for (const std::filesystem::path& file : files) {
        CultureDefinition culture;
        Data::TextPairs pairs = JsonTranscoder::GetDictionaryFromFile(file, culture);
        // The insertion fails for a culture already seen. The check is needed because emplace_back
        // would simply add a second entry.
        if (!seen.insert(culture).second) {
            throw std::runtime_error("Two files hold the texts of " + culture.Name());
        }
        cultures.emplace_back(culture, std::move(pairs));
    }
    return Data::QuarvLocFileUtils::FromKeyValueByCultureDictionary(cultures);
}

}  // namespace

Data::TextPairs JsonTranscoder::GetDictionaryFromFile(const std::filesystem::path& file, CultureDefinition& culture) {
    // The stem is the name without its extension: "fr-FR.json" gives "fr-FR". The culture is set
    // before the file is read.
    culture = CultureDefinition(file.stem().string());
    const Json texts = Json::Parse(File::Read(file));
    Data::TextPairs pairs;
    for (const auto& [key, text] : texts.Members()) {
        pairs.emplace_back(key, text.AsString());
    }
    return pairs;
}

Data::FilePtr JsonTranscoder::ParseToQuarvLocFile(const std::filesystem::path& filePath) const {
    return ParseFiles({filePath});
}

Data::FilePtr JsonTranscoder::ParseDirectoryToQuarvLocFile(const std::filesystem::path& directoryPath) const {
    // All matching files end up in one result, so two of them may not share a culture.
    return ParseFiles(CustomFileUtils::GetFilesAlternate(directoryPath, "", "*.json"));
}

bool JsonTranscoder::TranscodeDirectory(const std::filesystem::path& path,
                                        const std::filesystem::path& destinationFile) const {
    return ExportData(ParseDirectoryToQuarvLocFile(path), destinationFile);
}

}  // namespace Quarvel::Localization::Transcoder
