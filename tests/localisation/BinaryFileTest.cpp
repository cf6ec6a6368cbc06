/*
 * Turns texts into the binary localisation format and reads them back, with healthy, old and
 * damaged bytes. A file is read in two stages: first the table of cultures, then the block of one
 * culture, found through the definition that its table entry holds. Bad input is expected to end
 * in an exception, not in partial data.
 */
#include <gmock/gmock.h>

#include "engine/io/File.h"
#include "engine/io/TempFolder.h"
#include "localisation/transcoders/FileTranscoderFactory.h"
#include "localisation/transcoders/JsonTranscoder.h"
#include "localisation/transcoders/KeyValuePairsByCultureTranscoder.h"

namespace {

using namespace Quarvel::Localization::Data;
using namespace Quarvel::Localization::Transcoder;
using namespace std::string_literals;

TEST(BinaryFile, AFolderOfJsonBecomesATableAndABlockForEachCulture) {
    const TempFolder folder;
    // A key of 200 characters with an empty text checks that neither a long key nor an empty value
    // is lost on the way.
    const std::string longKey(200, 'K');
    folder.Write("in/en-US.json", R"({"A": "hi"})");
    folder.Write("in/zh-HANS-CN.json", R"({"A": "你好", ")" + longKey + R"(": ""})");
    const auto output = folder / "out/texts.bytes";
    ASSERT_TRUE(JsonTranscoder().TranscodeDirectory(folder / "in", output));
    // Only the start is compared; the Chinese block is checked by reading it back. The s suffix
    // keeps the zero bytes, at which a plain C string would end.
    EXPECT_THAT(
        File::Read(output),
        testing::StartsWith("\2\0v2\0\0\0\0\0\0\0\0\2\0"s + "en-US\0\0\0\0\0\x32\0\0\0\0\0\0\0"s +
                            "zh-HANS-CN\x52\0\0\0\0\0\0\0"s + "\1\0\0\0\1A\0\0\0\0\0\0\0\0\2\0\0\0hi\x0bsanityCheck"s));

    const FilePtr file = QuarvLocFileUtils::ReadFrom(output);
    const Locale& chinese = file->LocaleMap().back();
    EXPECT_EQ(chinese.Culture().Name(), "zh-HANS-CN");
    EXPECT_EQ(LocaleDataUtils::ReadFrom(output, chinese.Definition()).GetAllStrings(),
              (TextPairs{{"A", "你好"}, {longKey, ""}}));

    // A file that was read from disk refuses to be saved, and the refusal must not leave an empty
    // file behind.
    EXPECT_THROW(file->Save(folder / "again.bytes"), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder / "again.bytes"));
}

TEST(BinaryFile, VersionOneIsReadAndVersionZeroRefused) {
    const FilePtr file = QuarvLocFileUtils::ReadFromBytes("\1\0v1\0\0\0\0\0\0\0\0\0\0\1\0"s +
                                                          "fr-FR\0\0\0\0\0\0PADDY\x28\0\0\0\0\0\0\0"s);
    EXPECT_EQ(file->LocaleMap().front().Culture().Name(), "fr-FR");
    EXPECT_EQ(file->LocaleMap().front().Definition().offset, 40);
    EXPECT_THROW(QuarvLocFileUtils::ReadFromBytes("\0\0"s), std::runtime_error);
}

TEST(BinaryFile, NoCountOffsetOrLengthIsTrusted) {
    const std::string block = LocaleDataUtils::FromKeyValueDictionary({{"A", "hi"}}).GetBytes();
    const auto read = [](const std::string& bytes, int64_t offset = 0) {
        LocaleDataUtils::ReadFromStream(BinaryReader(bytes), {.offset = offset});
    };
    EXPECT_NO_THROW(read(block));
    EXPECT_THROW(read(block, -1), std::runtime_error);
    EXPECT_THROW(read(block, 1000), std::runtime_error);
    for (size_t index = 0; index < block.size(); ++index) {
        // Every shorter length has to fail, also a cut inside the key or the text, so this check
        // comes before the text bytes are skipped.
        EXPECT_THROW(read(block.substr(0, index)), std::runtime_error) << "cut at " << index;
        // A changed byte within "A" or "hi" only makes a different text, which the reader cannot
        // tell from a proper one. All the other bytes carry structure and must be noticed.
        const bool isText = index == block.find('A') || index == block.find("hi") || index == block.find("hi") + 1;
        if (isText) continue;
        EXPECT_THROW(read(std::string(block).replace(index, 1, "\xff")), std::runtime_error) << "spoilt at " << index;
    }
}

TEST(BinaryFile, ATranscoderIsChosenByExtensionAndNeedsASource) {
    EXPECT_NE(FileTranscoderFactory::GetTranscoder("en.JSON"), nullptr);
    EXPECT_THROW(FileTranscoderFactory::GetTranscoder("en.txt"), std::invalid_argument);
    EXPECT_FALSE(KeyValuePairsByCultureTranscoder().Transcode("unwritten.bytes"));
}

}  // namespace
