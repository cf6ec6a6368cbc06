/*
 * Holds the codecs of engine/io against fixed expected values and against their own inverses, and
 * checks that damaged input ends in an exception. Fixed values matter because a mistake made alike
 * in both directions would survive a round trip. Tests that need a real file write it through a
 * TempFolder and pass the path that Write returns to the code under test. The cipher tests lean on
 * Base64 to compare binary results as text, so a fault in Base64 shows up there too.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/io/Base64.h"
#include "engine/io/Cipher.h"
#include "engine/io/Digest.h"
#include "engine/io/TempFolder.h"
#include "engine/io/Xml.h"
#include "engine/io/Zip.h"

namespace {

TEST(Base64, RoundTripsEveryPaddingAndRefusesDamage) {
    // Base64 turns three bytes into four characters, so a remainder of one byte ends in two '='
    // signs, a remainder of two in one, and a full group in none.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Blanks and line breaks are skipped wherever they stand, even inside a group: what is left
    // here is "Zm9v".
    EXPECT_EQ(Base64::Decode(" Zm\n9v\r\n"), "foo");
    // In turn: a group of three characters, a lone character that holds only six bits, padding
    // without data, data after the padding, and twice a character outside the standard alphabet.
    for (const char* text : {"Zg=", "Z===", "====", "Zg==Zg==", "Zm9!", "Zm9v----"}) {
        EXPECT_THROW(Base64::Decode(text), std::runtime_error) << text;
    }
}

TEST(Digest, MatchesThePublishedValues) {
    EXPECT_EQ(Digest::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Crc32("123456789"), 0xCBF43926);
}

TEST(Digest, AFilesChecksumReadInPiecesIsThatOfItsWholeBytes) {
    const TempFolder folder;
    std::string large(300'000, '\0');
    // The pattern repeats every 251 bytes, a prime, so it never lines up with a buffer whose size
    // is a power of two. A piece read twice, skipped or swapped would change the checksum.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7919 % 251);
    for (const std::string& bytes : {std::string(), std::string("123456789"), large}) {
        EXPECT_EQ(Digest::Crc32OfFile(folder.Write("bytes", bytes)), Digest::Crc32(bytes)) << bytes.size();
    }
    EXPECT_THROW(Digest::Crc32OfFile(folder / "missing"), std::system_error);
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
    // A 24-byte key gives Triple DES three different keys, a 16-byte key two of them, the first
    // being used again as the third.
    const std::pair<Cipher, std::string> cases[] = {
        {Cipher::TripleDesEcb("abcdefghijklmnopqrstuvwx"), "3fjgDGtCmMcQMDIPwZ508g=="},
        {Cipher::TripleDesEcb("abcdefghijklmnop"), "ons8bZGqWIX+L2Ed+ZkC2Q=="},
        {Cipher::DesCbc("abcdefgh", "12345678"), "Q/hr4h8V941yNepBa6poDg=="},
    };
    for (const auto& [cipher, enciphered] : cases) {
        // Eleven bytes are padded with five more to two blocks of eight, hence 16 bytes or 24
        // characters of Base64.
        EXPECT_EQ(Base64::Encode(cipher.Encrypt("hill castle")), enciphered);
        EXPECT_EQ(cipher.Decrypt(Base64::Decode(enciphered)), "hill castle");
        // Nine bytes are no whole number of 8-byte blocks.
        EXPECT_THROW(cipher.Decrypt("cut short"), std::runtime_error);
        EXPECT_THROW(cipher.Decrypt(""), std::runtime_error);
    }
    EXPECT_THROW(Cipher::TripleDesEcb("short"), std::runtime_error);
}

// A text of whole blocks takes a whole block of padding; one of several blocks is chained in CBC.
TEST(Cipher, PadsAndChainsAsTheOpensslCommandDoes) {
    const Cipher ecb = Cipher::TripleDesEcb("abcdefghijklmnopqrstuvwx");
    const Cipher cbc = Cipher::DesCbc("abcdefgh", "12345678");
    // The ciphers are held by reference, so the blocks enciphered in these cases count as earlier
    // work of the same ecb object used further down.
    const std::tuple<const Cipher&, std::string, std::string> cases[] = {
        {ecb, "exactly8", "eVOsxM3Ob2IVQI1v4VgFow=="},
        {ecb, "seventeen letters", "tEHboIenobvKh68WvyWHIvQxcXO0lZ8a"},
        {cbc, "seventeen letters", "zHtUd7bfQD8ZFHnuH4xiUM2DOx35vELb"},
    };
    for (const auto& [cipher, plain, enciphered] : cases) {
        EXPECT_EQ(Base64::Encode(cipher.Encrypt(plain)), enciphered);
        EXPECT_EQ(cipher.Decrypt(Base64::Decode(enciphered)), plain);
    }
    // Blocks that the key has enciphered before, wherever they stood, are taken from then; the rest anew.
    const std::string before = "the keep at dusk, the river below";
    // In blocks of eight this shares "the keep", ", the ri" and "ver belo" with the text before,
    // while " at dawn" and everything from "w, and a" on are new.
    const std::string after = "the keep at dawn, the river below, and a heron";
    const Cipher other = Cipher::TripleDesEcb("0123456789abcdefghijklmn");
    // The eight characters in front move every block of the earlier text along by exactly one, so
    // equal blocks now stand at other places.
    const std::string grown = "a block." + before;
    // The other key enciphers the same text first. Were its blocks handed to ecb, the Decrypt
    // checks below would not give the text back.
    other.Encrypt(after);
    const std::string fresh = ecb.Encrypt(after);
    other.Encrypt(grown);
    const std::string freshGrown = ecb.Encrypt(grown);
    // Enciphered right before the changed text, so that its blocks are the latest ones there are
    // to take from.
    ecb.Encrypt(before);
    EXPECT_EQ(ecb.Encrypt(after), fresh);
    ecb.Encrypt(before);
    EXPECT_EQ(ecb.Encrypt(grown), freshGrown);
    EXPECT_EQ(ecb.Decrypt(fresh), after);
    EXPECT_EQ(ecb.Decrypt(freshGrown), grown);
    EXPECT_EQ(ecb.Encrypt("exactly8"), Base64::Decode("eVOsxM3Ob2IVQI1v4VgFow=="));
    // Whole blocks that decipher to a bad padding: the last byte is the text's own.
    const std::string unpadded = ecb.Encrypt("exactly8").substr(0, 8);
    EXPECT_THROW(ecb.Decrypt(unpadded), std::runtime_error);
}

TEST(Zip, KeepsOrderBytesAndTimes) {
    const TempFolder folder;
    ZipWriter writer;
    // Added ahead of "a.txt", so a reader that sorted by name would fail the checks below. The
    // basic time field of a zip counts in steps of two seconds, which an even time fits.
    writer.Add("b/long.txt", std::string(200'000, 'q'), 1'700'000'000);
    writer.Add("a.txt", "");
    const ZipReader reader(folder.Write("two.zip", writer.Finish()));
    ASSERT_EQ(reader.Entries().size(), 2u);
    EXPECT_EQ(reader.Entries()[0].name, "b/long.txt");
    EXPECT_EQ(reader.Entries()[0].modified, 1'700'000'000);
    EXPECT_EQ(reader.Read(reader.Entries()[0]), std::string(200'000, 'q'));
    EXPECT_EQ(reader.Read(reader.Entries()[1]), "");
    EXPECT_TRUE(ZipReader(folder.Write("empty.zip", ZipWriter().Finish())).Entries().empty());
}

TEST(Zip, ReportsDamage) {
    const TempFolder folder;
    EXPECT_THROW(ZipReader(folder.Write("text.zip", "not an archive")), std::runtime_error);

    // Stored without compression, the payload stands in the archive as it is and can be found and
    // changed there.
    ZipWriter writer(ZipWriter::Method::Store);
    writer.Add("a", "payload");
    std::string bytes = writer.Finish();
    bytes[bytes.find("payload")] = 'P';
    // Opening still has to succeed: the damage lies in the entry's data and is reported only when
    // that entry is read.
    const ZipReader reader(folder.Write("flipped.zip", bytes));
    EXPECT_THROW(reader.Read(reader.Entries()[0]), std::runtime_error);
}

TEST(Zip, ReadsAPartOfAStoredOrDeflatedEntry) {
    const TempFolder folder;
    std::string bytes(200'000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
    for (const ZipWriter::Method method : {ZipWriter::Method::Store, ZipWriter::Method::Deflate}) {
        ZipWriter writer(method);
        writer.Add("field", bytes);
        const ZipReader reader(folder.Write("field.zip", writer.Finish()));
        const ZipReader::Entry& entry = reader.Entries()[0];
        // The start, a late part up to the end, the last byte, nothing at the very end, and the
        // whole.
        for (const auto& [offset, length] :
             {std::pair<size_t, size_t>{0, 10}, {150'000, 50'000}, {199'999, 1}, {200'000, 0}, {0, 200'000}}) {
            EXPECT_EQ(reader.ReadPart(entry, offset, length), bytes.substr(offset, length)) << offset;
        }
        EXPECT_THROW(reader.ReadPart(entry, 199'999, 2), std::runtime_error);
        // A part may start at the end if it is empty, but not beyond the end, even with a length
        // of 0.
        EXPECT_THROW(reader.ReadPart(entry, 200'001, 0), std::runtime_error);
        EXPECT_EQ(reader.Read(entry), bytes);
    }
}

TEST(Xml, RoundTripsAndRefusesBrokenDocuments) {
    // The quote in the attribute and the brackets and ampersand in the text have to be escaped on
    // writing and restored on parsing for the two elements to compare equal.
    const XmlElement room{
        .name = "Room", .attributes = {{"id", "a\"b"}}, .children = {{.name = "Title", .text = "<Hall> & stairs"}}};
    EXPECT_EQ(XmlElement::Parse(room.ToDocument()), room);
    EXPECT_THROW(XmlElement::Parse("<a><b></a>"), std::runtime_error);
    EXPECT_THROW(XmlElement::Parse(""), std::runtime_error);
}

}  // namespace
