/*
 * Stores one small encrypted record, and reads it back with the right and the wrong pass phrase
 * and from two places of storage.
 */
#include "config/BuildInfoStore.h"
#include "engine/io/File.h"
#include "engine/platform/RecordingDevice.h"
#include "save/KeyChainBinding.h"
#include "support/WorldTest.h"

namespace {

class KeyChainTest : public WorldTest {
protected:
    static void UsePassPhrase(const char* phrase) {
        BuildInfo::UpdateData({{"client.vantle.app.KeyChainPassPhrase", Json(phrase)}});
    }
    bool Read() { return KeyChainBinding::GetKeyChainData(application, data); }

    // Both start with a marker text so that a read which leaves them untouched is noticed.
    std::string application = "stale";
    std::string data = "stale";
};

TEST_F(KeyChainTest, KeepsOneRecordThatOnlyItsPassPhraseOpens) {
    UsePassPhrase("abcdefghij");
    // Having no record yet counts as success with empty results, unlike a record that cannot be
    // opened.
    EXPECT_TRUE(Read());
    EXPECT_EQ(application + data, "");

    ASSERT_TRUE(KeyChainBinding::SetKeyChainData("app", "café"));
    // From `openssl enc -des-cbc` over the record in UTF-16.
    EXPECT_EQ(File::Read(KeyChainBinding::SavePath()), "we4ZGxTsopQstpD/ohQ+LMq1zpaPCU/k");
    EXPECT_TRUE(Read());
    EXPECT_EQ(data, "café");

    UsePassPhrase("something else");
    // The record is still on disk, but a phrase that does not fit gives failure and clears what
    // the last read had filled in.
    EXPECT_FALSE(Read());
    EXPECT_EQ(application + data, "");
}

TEST_F(KeyChainTest, PrefersExternalStorageWhereThereIsSome) {
    const TempFolder card;
    RecordingDevice::Current().externalStorageFolder = card.Path();
    ASSERT_TRUE(KeyChainBinding::SetKeyChainData("app", "id"));
    EXPECT_TRUE(std::filesystem::exists(card / "Quarvel/keyChainStore.dat"));
    KeyChainBinding::DeleteKeyChainData();
    EXPECT_FALSE(std::filesystem::exists(card / "Quarvel/keyChainStore.dat"));
}

}  // namespace
