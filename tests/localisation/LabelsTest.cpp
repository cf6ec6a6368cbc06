/*
 * Checks that labels bound to a text key follow the loaded texts. Each test builds a label and one
 * binding on the same object, then changes the key, the values or the texts and reads the label.
 */
#include "engine/widgets/Label.h"
#include "localisation/QuillaryLocalizationManager.h"
#include "localisation/labels/LocalizationGlyphane.h"
#include "localisation/labels/LocalizedText.h"
#include "support/WorldTest.h"

namespace {

class LabelsTest : public WorldTest {
protected:
    LabelsTest() { Reload("TITLE [[Hello]] SCORE [[{0} of {1}]]"); }

    static void Reload(std::string texts) {
        Assets::Add("text", "LocalizationFile", std::move(texts));
        QuillaryLocalizationManager::Instance()->LoadLocalizationFile();
    }
    template <class Binding>
    Ref<Binding> Make(std::string_view fields) {
        // The binding's type name becomes its key in the template, so one helper serves both
        // kinds. The fields must be a complete JSON object. The label member is empty until this
        // has run.
        AddTemplate("Caption",
                    fmt::format(R"({{"Label": {{"text": "draft"}}, "{}": {}}})", TypeOf<Binding>().Name(), fields));
        label = Instantiate("Caption")->GetComponent<Label>();
        return label->GetComponent<Binding>();
    }

    Ref<Label> label;
};

TEST_F(LabelsTest, AFormattedLabelKeepsItsValuesThroughAReloadEvenWhileHidden) {
    const auto binding = Make<LocalizationGlyphane>(R"({"localizationKey": "TITLE"})");
    EXPECT_EQ(label->Text(), "Hello");
    binding->SetTextKey("SCORE", 3, "ten");
    // Setting the key without values keeps the earlier ones, so 3 and "ten" are still filled in.
    binding->SetTextKey("SCORE");
    EXPECT_EQ(label->Text(), "3 of ten");

    // No key hides the object but does not forget SCORE or its values, as the reload below shows.
    binding->SetTextKey(std::nullopt);
    EXPECT_FALSE(label->Object().IsActive());
    Reload("SCORE [[{0}/{1}]]");
    EXPECT_EQ(label->Text(), "3/ten");
}

TEST_F(LabelsTest, TooFewValuesAreAnErrorAndChangeNothing) {
    const auto binding = Make<LocalizationGlyphane>("{}");
    EXPECT_EQ(label->Text(), "draft");
    binding->SetTextKey("SCORE", 1, 2);
    // SCORE needs two values and gets one, so the text already shown has to stay.
    binding->FormatText(5);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(label->Text(), "1 of 2");
}

TEST_F(LabelsTest, PlainTextCanKeepItsDraftAndCatchesUpWhenEnabled) {
    const auto binding =
        Make<LocalizedText>(R"({"localizationKey": "LATER", "allCaps": true, "keepTextIfKeyNotFound": true})");
    EXPECT_EQ(label->Text(), "DRAFT");
    binding->SetEnabled(false);
    Reload("LATER [[At last]]");
    EXPECT_EQ(label->Text(), "DRAFT");
    binding->SetEnabled(true);
    EXPECT_EQ(label->Text(), "AT LAST");
    // The capitals are only applied for display; the original spelling is still there to return
    // to.
    binding->SetAllCaps(false);
    EXPECT_EQ(label->Text(), "At last");
}

}  // namespace
