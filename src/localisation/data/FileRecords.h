#pragma once

#include "localisation/data/BinaryStream.h"

// A binary localisation file is a header, a table with a row for each locale, and a block of texts for each row.
namespace Quarvel::Localization::Data {

namespace Constants {
inline constexpr int16_t CURRENT_VERSION = 2;
inline constexpr char CURRENT_VERSION_TAG[] = "v2";
inline constexpr char LOC_FILE_DEFAULT_NAME[] = "localization";
inline constexpr char LOC_FILE_DEFAULT_EXTENTION[] = "quarvloc.bytes";
}  // namespace Constants

struct QuarvLocFileHeader {
    static constexpr int MarshalledVersionTagLenght = 12;
    static constexpr int CurrentVersionTagLenght = 10;

    static int GetVersionTagLenght(int version) {
        return version == 1 ? MarshalledVersionTagLenght : CurrentVersionTagLenght;
    }
    static QuarvLocFileHeader Read(BinaryReader& reader);
    void Write(BinaryWriter& writer) const;

    int16_t version = 0;
    std::string versionTag;
    int16_t localesCount = 0;
};

/// A row of the locale table: a culture's name, and where its block starts in the file.
struct LocaleDefinition {
    static constexpr int V1CodeLength = 11;
    static constexpr int V1CodePaddingLength = 5;
    static constexpr int CurrentCodeLength = 10;
    static constexpr int CurrentCodePadding = 0;

    static int GetCodeLength(int version) { return version == 1 ? V1CodeLength : CurrentCodeLength; }
    static int GetCodePaddingLength(int version) { return version == 1 ? V1CodePaddingLength : CurrentCodePadding; }
    static int64_t GetCurrentVersionSize() { return CurrentCodeLength + CurrentCodePadding + sizeof(int64_t); }
    static LocaleDefinition Read(BinaryReader& reader, int version);
    void Write(BinaryWriter& writer) const;

    std::string code;
    int64_t offset = 0;
};

}  // namespace Quarvel::Localization::Data
