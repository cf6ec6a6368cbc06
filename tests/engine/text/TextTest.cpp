/*
 * Checks text on its way to the screen: RichText::Parse turns marked-up UTF-8 into characters with
 * colours and sprites, TextLayout breaks and scales them to a box, and Font supplies the glyphs'
 * pixels. The layout tests measure a text without a box first and derive their boxes from that
 * width, so they do not depend on the font's exact measures.
 */
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "support/WorldTest.h"

namespace {

std::u32string Codes(std::string_view text, bool withTags = true) {
    std::u32string codes;
    for (const auto& character : RichText::Parse(text, withTags).characters) codes += character.code;
    return codes;
}

TEST(RichTextTest, TakesKnownTagsAndLeavesTheRestAsWritten) {
    // Closed tags with a known name and a usable value vanish, and a stray closing tag vanishes
    // too. An unknown name, a bad value or a missing bracket leaves the text as written. In the
    // last case the lone 0xFF gives one replacement character and the cut-off pair after it gives
    // one more, not two.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"<b>caf\xC3\xA9</b><br>\xE2\x82\xAC", U"caf\u00E9\n\u20AC"},
        {"1 < 2 <i>and</i> 3 > 2", U"1 < 2 and 3 > 2"},
        {"<blink><color=nope><sprite=x>", U"<blink><color=nope><sprite=x>"},
        {"</color>a<color=red", U"a<color=red"},
        {"\xFF\xE2\x82", U"\uFFFD\uFFFD"},
    };
    for (const auto& [text, codes] : cases) EXPECT_EQ(Codes(text), codes) << text;
    EXPECT_EQ(Codes("<b>", false), U"<b>");
}

TEST(RichTextTest, ColoursNestAndBothSpriteFormsCount) {
    const auto characters =
        RichText::Parse("<color=#FF0000>a<color=#0000FF>b</color>c</color>d<sprite=2><sprite index=1>").characters;
    // Four letters and two sprites, each sprite counting as one character. Closing the inner
    // colour brings c back to red, and closing the outer one leaves d with no colour of its own.
    ASSERT_EQ(characters.size(), 6);
    EXPECT_EQ(characters[1].color, Colors::blue);
    EXPECT_EQ(characters[2].color, Colors::red);
    EXPECT_FALSE(characters[3].color);
    EXPECT_EQ(characters[4].sprite, 2);
    EXPECT_EQ(characters[5].sprite, 1);
}

class TextLayoutTest : public WorldTest {
protected:
    // A width of zero sets no limit, which is how the tests get a text's natural width.
    TextLayout Lay(std::string_view text, Vec2 box = {0, 0}) const {
        TextLayout layout;
        layout.Build(text, style, box);
        return layout;
    }

    TextStyle style;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndSplitsOneOnlyWhenItMust) {
    // Otherwise the layout would shrink the text to fit and the line counts would not show where
    // it breaks.
    style.shrinkToFit = false;
    const float twoWords = Lay("moss moss").Size().x;
    EXPECT_EQ(Lay("moss moss moss moss", {twoWords, 0}).LineCount(), 2);
    EXPECT_EQ(Lay("moss moss moss moss", {twoWords - 1, 0}).LineCount(), 4);
    EXPECT_EQ(Lay("moss\n\nmoss").LineCount(), 3);
    // No letter fits in a width of 1, yet each line still takes one, so four letters make four
    // lines.
    EXPECT_EQ(Lay("moss", {1, 0}).LineCount(), 4);
    EXPECT_EQ(Lay("").Size(), Vec2(0));
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitsAndAdmitsWhenThatIsNotEnough) {
    const float width = Lay("Congratulations").Size().x;
    const TextLayout shrunk = Lay("Congratulations", {width * 0.8f, 500});
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_NEAR(shrunk.FontSize(), style.size * 0.78f, 0.6f);
    EXPECT_TRUE(shrunk.Fits());

    const TextLayout crammed = Lay("Congratulations", {width * 0.2f, 20});
    // Shrinking stops at half the style's size, while this box would need about a fifth, so the
    // text overflows and Fits says so.
    EXPECT_EQ(crammed.FontSize(), style.size / 2);
    EXPECT_FALSE(crammed.Fits());
}

TEST_F(TextLayoutTest, FindsALinkWhereTheAlignmentPutsIt) {
    style.align = TextAlign::Right;
    style.verticalAlign = VerticalAlign::Top;
    const TextLayout layout = Lay("Please read our <link=\"terms\">terms</link>", {600, 200});
    // Heights count upward from the bottom of the box: 185 is 15 below the top edge, on the line,
    // and 100 is beneath it.
    EXPECT_EQ(layout.LinkAt({590, 185}), "terms");
    EXPECT_EQ(layout.LinkAt({450, 185}), "");
    EXPECT_EQ(layout.LinkAt({590, 100}), "");
}

using FontTest = WorldTest;

TEST_F(FontTest, PaintsEachGlyphFromItsOwnBytesOfTheFields) {
    // Of the seven bytes, the question mark owns 0 and 1 and the a owns 2 to 5, row by row. The b
    // starts at 5 and needs four, up to 8, but the last byte is 6.
    const FontData data{.capitalHeight = 30,
                        .glyphs = {{.code = U'?', .width = 2, .height = 1, .fieldStart = 0},
                                   {.code = U'a', .width = 2, .height = 2, .fieldStart = 2},
                                   {.code = U'b', .width = 2, .height = 2, .fieldStart = 5}}};
    Assets::Add(Font::kind, "Tiny", data.Pack());
    Assets::Add(Font::fieldsKind, "Tiny", std::string("\x01\x02\x10\x20\x30\x40\x50", 7));
    const AssetRef<Font> font = Assets::Require<Font>("Tiny");

    const Bitmap a = font->FieldOf(font->GlyphFor(U'a')).Pixels();
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{a.Get(0, 0).a, a.Get(1, 0).a, a.Get(0, 1).a, a.Get(1, 1).a}),
              (std::array<uint8_t, 4>{0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(font->FieldOf(font->GlyphFor(U'?')).Pixels().Get(1, 0).a, 0x02);
    // The last glyph's field runs past the bytes that there are.
    EXPECT_THROW(font->FieldOf(font->GlyphFor(U'b')).Pixels(), std::out_of_range);
}

}  // namespace
