#pragma once

#include <memory>

#include "core/utilities/PathUtils.h"
#include "localisation/data/QuarvLocFile.h"

// Reading and building binary localisation files. Whatever cannot be read or written throws.
namespace Quarvel::Localization::Data {

using FilePtr = std::shared_ptr<QuarvLocFile>;
using PairsByCulture = std::vector<std::pair<CultureDefinition, TextPairs>>;
using PairsByLocale = std::vector<std::pair<std::string, TextPairs>>;

namespace QuarvLocFileUtils {

bool IsVersionSupported(int version);
void SaveToDisk(const FilePtr& data, const std::filesystem::path& path);
FilePtr ReadFrom(const std::filesystem::path& path);
FilePtr ReadFromBytes(std::string bytes);

FilePtr FromKeyValueByCultureDictionary(const PairsByCulture& cultures);
FilePtr FromKeyValueByLocaleDictionary(const PairsByLocale& locales);
/// Of two names for one culture the later wins.
PairsByCulture ChangeKeyToCultureDefinition(const PairsByLocale& locales);

}  // namespace QuarvLocFileUtils

namespace LocaleDataUtils {

LocaleData ReadFrom(const std::filesystem::path& path, const LocaleDefinition& definition);
LocaleData ReadFromStream(BinaryReader reader, const LocaleDefinition& definition);
LocaleData FromKeyValueDictionary(const TextPairs& pairs);

}  // namespace LocaleDataUtils

namespace LocalizationUtils {
/// "en-US" gives "enus".
std::string FormatLocaleCode(std::string_view locale);
}  // namespace LocalizationUtils

}  // namespace Quarvel::Localization::Data
