/*
 * Converts the header and the rows of the locale table to and from fixed-width fields. Reading
 * takes the widths from the file's version, while writing uses the current widths, so the header
 * must carry the current version by then.
 */
#include "localisation/data/FileRecords.h"

namespace Quarvel::Localization::Data {

using StringBytesArrayUtils::FromBytes;
using StringBytesArrayUtils::ToByteArrayFixedSize;

QuarvLocFileHeader QuarvLocFileHeader::Read(BinaryReader& reader) {
    QuarvLocFileHeader header;
    header.version = reader.Read<int16_t>();
    if (header.version > 0) {
        header.versionTag = FromBytes(reader.ReadBytes(GetVersionTagLenght(header.version)));
        header.localesCount = reader.Read<int16_t>();
    }
    return header;
}

void QuarvLocFileHeader::Write(BinaryWriter& writer) const {
    writer.Write(version);
    writer.WriteBytes(ToByteArrayFixedSize(versionTag, CurrentVersionTagLenght));
    writer.Write(localesCount);
}

LocaleDefinition LocaleDefinition::Read(BinaryReader& reader, int version) {
    LocaleDefinition definition;
    definition.code = FromBytes(reader.ReadBytes(GetCodeLength(version)));
    // Read just to move on to the offset: a version 1 row takes 11 + 5 + 8 = 24 bytes, a current
    // one 10 + 0 + 8 = 18.
    reader.ReadBytes(GetCodePaddingLength(version));
    definition.offset = reader.Read<int64_t>();
    return definition;
}

void LocaleDefinition::Write(BinaryWriter& writer) const {
    writer.WriteBytes(ToByteArrayFixedSize(code, CurrentCodeLength));
    writer.Write(offset);
}

}  // namespace Quarvel::Localization::Data
