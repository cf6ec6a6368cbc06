/*
 * Exercises the static text lookup and the manager in front of it. Texts come from a resource that
 * the tests replace at will, are read when a file is mapped, and are announced through events when
 * they change. Where nothing is found, the lookup gives the key back. The older story table at the
 * end has its own format and loading.
 */
#include "data/StaticDataManager.h"
#include "engine/assets/Paths.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "localisation/legacy/LocalizationManager.h"
#include "support/WorldTest.h"

namespace {

using Quarvel::Localization::Data::FilePtr;
using Quarvel::Localization::Data::KeySet;
using Quarvel::Localization::Data::QuarvLocFile;
using Quarvel::Localization::Data::TextMap;
namespace QuarvLocFileUtils = Quarvel::Localization::Data::QuarvLocFileUtils;
using testing::ElementsAre;

class TextsTest : public WorldTest {
protected:
    static void UseTexts(std::string resource) { Assets::Add("text", QuarvLocFile::resourceName, std::move(resource)); }
    static FilePtr EnglishFile() { return QuarvLocFileUtils::FromKeyValueByLocaleDictionary({{"en-US", {}}}); }
};

TEST_F(TextsTest, TheResourceIsARunOfBracketedEntries) {
    UseTexts("A [[one]]\nB\t[[two\n lines]]  A[[three]] EMPTY[[]] NESTED [[a[[b]] trailing");
    // Until a locale is set there are no texts to look in, and the key itself comes back.
    EXPECT_EQ(Localization::GetString("A"), "A");
    Localization::SetLocale("en-US");
    // The first A wins over the later one, an entry ends at the first closing pair of brackets,
    // and a trailing word without brackets is ignored.
    EXPECT_EQ(Localization::GetAllEntries(),
              (TextMap{{"A", "one"}, {"B", "two\n lines"}, {"EMPTY", ""}, {"NESTED", "a[[b"}}));
    std::string text;
    EXPECT_FALSE(Localization::TryGetString("MISSING", text));
    EXPECT_EQ(text, "MISSING");

    Localization::SetLocale("fr-FR");
    EXPECT_EQ(Localization::GetString("A"), "A");
}

TEST_F(TextsTest, AMissingResourceIsAnErrorAndLeavesTheKeys) {
    const TempFolder noContent;
    Paths::SetData(noContent.Path());
    // Puts the data path back however the test ends, and does so before the temporary folder,
    // declared earlier, is destroyed.
    const ScopeExit restore([] { Paths::SetData({}); });
    Restart();
    Localization::SetLocale("en-US");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Localization::GetString("A"), "A");
}

TEST_F(TextsTest, TheFileMappedLastIsShownUntilItGoes) {
    UseTexts("A [[old]] B [[only]]");
    Localization::SetLocale("en-US");
    UseTexts("A [[new]]");
    // The file brings no entries of its own. Its "new" comes from the resource as it stands at
    // loading, while the file mapped earlier keeps "old".
    const FilePtr patch = EnglishFile();
    Localization::Load([&] { return patch; }, "patch");
    EXPECT_EQ(Localization::GetString("A"), "new");
    EXPECT_THROW(Localization::FilesManager().Register(patch, "again"), std::invalid_argument);

    KeySet changed;
    Localization::EntriesChanged.Subscribe(this, [&](const KeySet& keys) { changed = keys; });
    Localization::Unload("patch");
    // B is found only in the earlier file, so taking the patch away does not change it.
    EXPECT_THAT(changed, ElementsAre("A"));
    EXPECT_EQ(Localization::GetString("A"), "old");
}

TEST_F(TextsTest, AReloadAnnouncesItsStepsInOrder) {
    UseTexts("A [[old]]");
    QuillaryLocalizationManager::Instance();
    std::vector<std::string> seen;
    Localization::EntriesChanged.Subscribe(this, [&] { seen.push_back(Localization::GetString("A")); });
    Localization::FileUnregistered.Subscribe(this, [&](const std::string& id) { seen.push_back(id); });
    Localization::LocaleChanged.Subscribe(this, [&](CultureDefinition culture) { seen.push_back(culture.Name()); });
    UseTexts("A [[new]]");
    StaticDataManager::Instance()->DataLoaded.Raise();
    // The first entry is the bare key: when the change is announced, the old texts are already
    // gone and the new ones not yet loaded.
    EXPECT_THAT(seen, ElementsAre("A", "default", "new", "en-US"));
}

TEST_F(TextsTest, ALoadOnAWorkerEndsWhetherOrNotItSucceeds) {
    // The loop below finishes this load before it advances the other, because the second operand
    // is only evaluated once the first is false. A failure is kept in the task and leaves no file
    // id behind.
    TaskEnumerator good = Localization::LoadAsync(EnglishFile, "good");
    TaskEnumerator bad = Localization::LoadBytesAsync("", "bad");
    while (good.Advance() || bad.Advance()) continue;
    EXPECT_EQ(bad.Error().ToString(), "Buffer lenght must not be 0");
    EXPECT_THAT(Localization::GetAllFileIds(), ElementsAre("good"));
}

TEST_F(TextsTest, NumberedKeysAndTagsAreLookedUp) {
    UseTexts("LINE_01 [[a]] LINE_02 [[b]] LINE_04 [[d]] OFF [[{0}% off]] RANGE [[{0} to {1}]]");
    const auto manager = QuillaryLocalizationManager::Instance();
    // The run stops at the first gap: LINE_03 is missing, so LINE_04 is not reached although four
    // were allowed.
    EXPECT_THAT(manager->GetStrings("LINE", 4), ElementsAre("a", "b"));
    EXPECT_EQ(manager->GetLocalizedNumberFormattedText("OFF_25"), "25% off");
    EXPECT_EQ(manager->GetLocalizedNumberFormattedText("_25"), "_25");
    // RANGE wants two numbers and the tag carries one, so the tag is returned unformatted.
    EXPECT_EQ(manager->GetLocalizedNumberFormattedText("RANGE_1"), "RANGE_1");
    EXPECT_EQ(TakeWarnings().size(), 1u);

    manager->FilesManager().SetPrefixLocalizedString(true);
    EXPECT_EQ(Localization::GetString("LINE_01"), "xa");
    EXPECT_EQ(Localization::GetString("LINE_03"), "LINE_03");
}

TEST_F(TextsTest, TheStoryTableTakesItsLinesInPairs) {
    Assets::Add("text", "English", "HELLO\r\nGood\\nday|friend\r\nHELLO\r\nagain\r\nODD\r\n");
    EXPECT_EQ(LocalizationManager::GetText("HELLO"), "");
    EXPECT_TRUE(LocalizationManager::LoadLanguage(SystemLanguage::English));
    EXPECT_FALSE(LocalizationManager::LoadLanguage(SystemLanguage::English));
    // The first of two equal keys is kept, and a backslash followed by n in the table becomes a
    // real line break.
    EXPECT_EQ(LocalizationManager::GetText("HELLO"), "Good\nday|friend");
    EXPECT_EQ(LocalizationManager::GetTextLines("HELLO"), 2);
    EXPECT_EQ(LocalizationManager::GetText("ODD"), "ODD");
}

}  // namespace
