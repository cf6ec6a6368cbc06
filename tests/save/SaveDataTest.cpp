/*
 * Checks the in-memory save data, which keeps values as text and hands each key to one partial
 * store. The owner of a key decides which dirty flag a change raises, and typed reads convert the
 * text on the way out.
 */
#include <gtest/gtest.h>

#include "save/SaveData.h"

namespace {

TEST(SaveData, EachKeyHasOneOwner) {
    using enum SaveDataPartialType;
    // Keys are matched by case: "Dust" and "dust" have different owners.
    const std::pair<const char*, SaveDataPartialType> owners[] = {
        {"saveVersion", HighFreq}, {"isNewSave", LowFreq}, {"LastVersion", Local},
        {"timeWarp", Debug},       {"Dust", Tutorials},    {"dust", Default},
    };
    const SaveData data;
    for (const auto& [key, owner] : owners) EXPECT_EQ(data.GetPartialDataFromKey(key).Type(), owner) << key;
}

TEST(SaveData, OnlyANewTextCountsAsAChange) {
    SaveData data;
    data.SetInt("LastVersion", 3);
    EXPECT_TRUE(data.AreLocalValuesDirty());
    EXPECT_FALSE(data.AreRemoteValuesDirty());
    data.SetLocalValuesClean();
    // The number 3 was stored as the text "3", so this is no change, nor is deleting a key that is
    // not there.
    data.SetString("LastVersion", "3");
    data.DeleteKey("coins");
    EXPECT_FALSE(data.AreLocalValuesDirty());
    data.DeleteKey("LastVersion");
    EXPECT_TRUE(data.AreLocalValuesDirty());
    EXPECT_TRUE(data.IsSaveNull());
}

TEST(SaveData, TextsAreConvertedOrGiveTheDefault) {
    SaveData data;
    data.SetString("flag", " TRUE ");
    data.SetString("digit", "1");
    data.SetString("nothing", std::nullopt);
    data.SetFloat("small", 0.1f);
    data.SetFloat("large", 1.5e9f);
    EXPECT_TRUE(data.GetBool("flag"));
    EXPECT_FALSE(data.GetBool("digit"));
    EXPECT_EQ(data.GetInt("flag", 4), 4);
    // A key stored with a null counts as present, so the default is not used.
    EXPECT_EQ(data.GetNullableString("nothing", "default"), std::nullopt);
    EXPECT_EQ(data.GetString("small"), "0.1");
    EXPECT_EQ(data.GetString("large"), "1.5E+09");
    EXPECT_EQ(data.GetFloat("large"), 1.5e9f);
}

}  // namespace
