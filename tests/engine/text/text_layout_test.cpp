/*
 * Checks how text is broken into lines, measured and placed, and the quads that are built from the
 * result. Each test lays a short string out through Lay, changing the shared style first where the
 * case needs it, and reads lines, characters, glyphs or sizes back. Several tests hand the layout
 * on to BuildTextGeometry with a scale in pixels per unit and look at the quads and the texture
 * pages they point into. Lay passes the style as it stands, so a change must come before the call.
 */
#include "engine/text/text_layout.h"

#include <fstream>

#include "engine/render/sprite.h"
#include "engine/text/text_geometry.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class TextTest : public EngineTest {
protected:
    // A Chinese character is one em wide, which the expected numbers rest on: a box of 60 units
    // holds three of them at this size.
    static constexpr float kEm = 20.0f;

    /// In a box whose top left is (0, 0).
    TextLayout Lay(std::string_view text, float width = 1000.0f, float height = 100.0f) const {
        // Y grows upwards, so the box reaches from -height up to 0 and the first line lies at its
        // top.
        return TextLayout(text, _style, {{0.0f, -height}, {width, 0.0f}});
    }

    // Rebuilds each line from the decoded characters, so tags are absent and a malformed byte
    // comes back as U+FFFD. A line without characters stays in the result as an empty string,
    // which is how the line after a final newline shows up.
    static std::vector<std::string> LinesOf(const TextLayout& layout) {
        std::vector<std::string> lines(layout.LineCount());
        for (const TextCharacter& character : layout.Characters()) {
            utf8::Append(lines[character.line], character.code);
        }
        return lines;
    }

    // The picture is twice as wide as it is high, so a lost aspect ratio shows. The sheet has one
    // sprite, so index 0 is its only valid one.
    void UseWideSprite() {
        auto sheet = std::make_shared<SpriteSheet>();
        sheet->sprites.emplace_back(
            std::make_shared<Sprite>(std::make_shared<Texture>(Image({8, 4}, kWhite))));
        _style.sprites = sheet;
    }

    TextStyle _style{.size = kEm};
};

TEST_F(TextTest, WrapsBetweenWordsAndCutsOnlyAWordThatFitsNoLine) {
    EXPECT_THAT(LinesOf(Lay("the lamp is out", 90.0f)), ElementsAre("the lamp ", "is out"));
    EXPECT_THAT(LinesOf(Lay("a don’t", 55.0f)), ElementsAre("a ", "don’t"));
    EXPECT_THAT(LinesOf(Lay("mmmm", 45.0f)), ElementsAre("mm", "mm"));
    // Even a negative width must leave one character on each line, or breaking would never come to
    // an end.
    EXPECT_THAT(LinesOf(Lay("ab", -5.0f)), ElementsAre("a", "b"));
    // A line break belongs to the line it ends, and "\r\n" is not split into two breaks.
    EXPECT_THAT(LinesOf(Lay("a\r\n\nb\n")), ElementsAre("a\r\n", "\n", "b\n", ""));
    _style.wrap = false;
    EXPECT_THAT(LinesOf(Lay("the lamp\nis out", 5.0f)), ElementsAre("the lamp\n", "is out"));
}

TEST_F(TextTest, ChinesePunctuationStaysWithItsWordsAtEveryWidth) {
    constexpr std::string_view kText =
        "他说：“灯塔熄灭了，快来！”我问（很小声）：‘谁？’《港口志》写道……风、雨；雾——还有"
        "布拉·斯克～好。";
    // The widths run from 4 to 19 ems, so that the possible breaks fall at many different places
    // in the text.
    for (int ems = 4; ems < 20; ++ems) {
        const TextLayout layout = Lay(kText, ems * kEm);
        for (const std::string& line : LinesOf(layout)) {
            const std::u32string codes = utf8::Decode(line);
            // A closing mark may not begin a line, so the first character outside this set must be
            // at index 0. The next check is its mirror: an opening mark may not end a line.
            EXPECT_EQ(codes.find_first_not_of(U"：，！”）？’》…、；—·～。"), 0u) << line;
            EXPECT_EQ(codes.find_last_not_of(U"“（‘《"), codes.size() - 1) << line;
        }
        // Keeping marks with their words must not be paid for with a line that sticks out of the
        // box.
        EXPECT_LE(layout.Bounds().Width(), ems * kEm + 0.01f);
    }
}

// Eleven characters at 10 ems would fill one line and leave a single character on the next. The
// line above gives one up, which makes 9 and 2. At 2 ems that would leave one character above
// instead, so the lines stay 2, 2 and 1.
TEST_F(TextTest, AChineseParagraphEndsWithMoreThanOneCharacterWhereTheLineAboveCanSpareOne) {
    const struct {
        std::string_view text;
        float ems;
        std::vector<std::string> lines;
    } kCases[] = {
        {"灯塔已经熄灭了三个晚上", 10, {"灯塔已经熄灭了三个", "晚上"}},
        // Each paragraph on its own; a closing mark goes with its character, down and up.
        {"守塔人说：灯塔熄灭了，走。\n渔船都不肯出港了。",
         11,
         {"守塔人说：灯塔熄灭", "了，走。\n", "渔船都不肯出港了。"}},
        // A line that would be left short keeps its characters.
        {"灯塔熄灭了", 2, {"灯塔", "熄灭", "了"}},
        // A western word, however short, is no lone character.
        {"灯塔已经熄灭了整整三个晚上Velmor。", 14, {"灯塔已经熄灭了整整三个晚上", "Velmor。"}},
        {"the lamp is out, so am I", 10.5f, {"the lamp is out, so am ", "I"}},
    };
    for (const auto& [text, ems, lines] : kCases) {
        EXPECT_THAT(LinesOf(Lay(text, ems * kEm)), ElementsAreArray(lines)) << text;
    }
    // Without the rule the first line takes what fits, and the split is 10 and 1.
    _style.avoidLoneCharacter = false;
    EXPECT_THAT(LinesOf(Lay(kCases[0].text, 10 * kEm)), ElementsAre("灯塔已经熄灭了三个晚", "上"));
}

// The same code point serves both scripts, so its width has to come from the text around it. The
// last case has an apostrophe at index 4 inside an English word, which stays narrow although the
// text begins in Chinese.
TEST_F(TextTest, QuotesAreNarrowInEnglishAndWideInChinese) {
    EXPECT_LT(Lay("“Hi”").Characters()[0].cell.Width(), kEm * 0.6f);
    EXPECT_FLOAT_EQ(Lay("“好”").Characters()[0].cell.Width(), kEm);
    EXPECT_LT(Lay("好 it’s").Characters()[4].cell.Width(), kEm * 0.6f);
}

TEST_F(TextTest, KernsButKeepsAGlyphForEachLetter) {
    EXPECT_LT(Lay("AV").PreferredSize().x, Lay("A").PreferredSize().x + Lay("V").PreferredSize().x);
    // The "ffi" must not become a ligature: one glyph for several letters would leave some letters
    // without their own.
    EXPECT_EQ(Lay("office").Glyphs().size(), 6u);
}

TEST_F(TextTest, ThePreferredSizeHoldsTheText) {
    constexpr std::string_view kText = "Velmor, 灯塔 is dark again";
    // An uneven spacing gives widths that are not round, so rounding errors have a chance to show.
    _style.characterSpacing = 0.07f;
    const Vec2 oneLine = Lay(kText).PreferredSize();
    const TextLayout narrow = Lay(kText, oneLine.x - 1.0f);
    // One unit less wraps the text. The preferred width is still that of the unwrapped line, while
    // the height counts both wrapped lines.
    EXPECT_EQ(narrow.PreferredSize(), Vec2(oneLine.x, oneLine.y * 2.0f));
    // Away from the origin, the box's edges are rounded more coarsely and its width may come out a
    // little smaller than asked for. The text must still fit on one line.
    const Rect farAway = Rect::FromCenter({777.7f, 0.0f}, oneLine);
    EXPECT_EQ(TextLayout(kText, _style, farAway).LineCount(), 1);
    EXPECT_EQ(Lay("").PreferredSize(), Vec2());

    _style.lineSpacing = 1.5f;
    // The spacing scales the step between lines and not the first line itself: 1 + 1.5 = 2.5 line
    // heights.
    EXPECT_FLOAT_EQ(Lay("a\nb").PreferredSize().y, oneLine.y * 2.5f);
}

TEST_F(TextTest, AlignsWithoutTheSpacesAtTheEnd) {
    _style.alignment = TextAlignment::Right;
    _style.verticalAlignment = VerticalAlignment::Bottom;
    const Rect corner = Lay("灯塔  ", 200.0f).Bounds();
    // Two characters take 40 units, and 200 - 40 = 160. Had the two spaces counted, the text would
    // begin further left.
    EXPECT_FLOAT_EQ(corner.min.x, 160.0f);
    EXPECT_FLOAT_EQ(corner.min.y, -100.0f);

    _style.alignment = TextAlignment::Center;
    _style.verticalAlignment = VerticalAlignment::Middle;
    EXPECT_LT(Distance(Lay("灯塔\n灯", 200.0f).Bounds().Center(), {100.0f, -50.0f}), 0.01f);
}

TEST_F(TextTest, JustifiesWrappedLinesOnly) {
    _style.alignment = TextAlignment::Justified;
    const TextLayout english = Lay("the lamp is out\nto us", 100.0f);
    ASSERT_THAT(LinesOf(english), ElementsAre("the lamp ", "is out\n", "to us"));
    // Character 7 is the "p" of "lamp". It reaches the box's edge, so the space after it takes no
    // part in the stretching.
    EXPECT_NEAR(english.Characters()[7].cell.max.x, 100.0f, 0.01f);
    // This line ends at a newline and not by wrapping, so it keeps its natural width.
    EXPECT_LT(english.Lines()[1].bounds.max.x, 60.0f);
    // Chinese has no spaces to widen, so the gaps between characters grow. Three characters take
    // 60 of 70 units, the other 10 are shared by two gaps, and the second glyph begins at 20 + 5 =
    // 25.
    EXPECT_NEAR(Lay("灯塔熄灭了", 70.0f).Glyphs()[1].origin.x, 25.0f, 0.01f);
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
    _style.shrinkToFit = true;
    _style.minSize = 8.0f;
    EXPECT_EQ(Lay("灯塔熄灭", 80.0f, 30.0f).FittedSize(), kEm);
    const TextLayout shrunk = Lay("灯塔熄灭", 60.0f, 30.0f);
    // Four characters in 60 units leave 15 for each, so the fourth begins at 3 * 15 = 45. The
    // tolerances allow for a size that is found only approximately.
    EXPECT_NEAR(shrunk.FittedSize(), 15.0f, 0.1f);
    EXPECT_NEAR(shrunk.Glyphs()[3].origin.x, 45.0f, 0.3f);
    // At the least size the text still doesn't fit. The size stops there and the text overflows.
    EXPECT_FLOAT_EQ(Lay("灯塔熄灭", 5.0f, 5.0f).FittedSize(), 8.0f);
}

TEST_F(TextTest, TagsNestAndCountAsNoCharacters) {
    _style.color = {0.0f, 0.0f, 1.0f, 0.5f};
    const TextLayout layout =
        Lay("灯<color=red>a<color=#00ff0080><size=200%>b</size></color><b><i>c</i></b></color>"
            "<size=+5><u>d<s>e</s></u>");
    ASSERT_THAT(LinesOf(layout), ElementsAre("灯abcde"));
    const auto& characters = layout.Characters();
    // Source positions count characters of the markup, not bytes: one for the first character and
    // eleven for the tag before the "a".
    EXPECT_EQ(characters[1].sourcePosition, 12);
    // A tag's alpha is multiplied by the style's: 0x80 times 0.5 gives 0x40. Closing that tag
    // brings back the red around it, and closing both brings back the style's own color.
    EXPECT_EQ(characters[2].color.ToRgba(), 0x00FF0040u);
    EXPECT_EQ(characters[3].color.ToRgba(), 0xFF000080u);
    EXPECT_EQ(characters[4].color, _style.color);

    const auto& glyphs = layout.Glyphs();
    // A percentage is taken of the style's size, 200% of 20 being 40, and a sign adds to it, 20 +
    // 5 being 25.
    EXPECT_EQ(glyphs[2].size, 40.0f);
    EXPECT_EQ(glyphs[4].size, 25.0f);
    EXPECT_TRUE(glyphs[3].italic && glyphs[3].face != glyphs[4].face);
    EXPECT_EQ(layout.Decorations().size(), 3u);
    // The largest glyph sets the height of the whole line.
    EXPECT_EQ(layout.PreferredSize().y, Lay("a").PreferredSize().y * 2.0f);
}

// A tag that can't be read must appear letter by letter, so that its writer sees the mistake and
// no text is lost. That includes values out of range, such as sprite 1 in a sheet of one.
TEST_F(TextTest, WhatIsMalformedShowsAsText) {
    UseWideSprite();
    for (const std::string_view text :
         {"a < b > c", "<b", "<>", "</>", "<wave>", "<color=#12>", "<color>", "<size=0>",
          "<size=nan>", "<size=1e30>", "<size=>", "<sprite=1>", "<sprite=-1>", "<b=1>"}) {
        EXPECT_THAT(LinesOf(Lay(text)), ElementsAre(text));
    }
    // The inner tag is taken out and the brackets around it stay. A closing tag with nothing to
    // close vanishes too.
    EXPECT_THAT(LinesOf(Lay("<<b>>\xFF</i>")), ElementsAre("<>\uFFFD"));
    _style.richText = false;
    EXPECT_THAT(LinesOf(Lay("<b>a</b>")), ElementsAre("<b>a</b>"));
}

TEST_F(TextTest, ASpriteIsOneUntintedCharacterOfItsOwnShape) {
    UseWideSprite();
    const TextLayout layout = Lay("<color=red>a <sprite=0>b");
    ASSERT_EQ(layout.CharacterCount(), 4);
    const Rect picture = layout.Sprites().at(0).rect;
    EXPECT_NEAR(picture.Width(), picture.Height() * 2.0f, 0.01f);
    EXPECT_LE(picture.max.x, layout.Characters()[3].cell.min.x);
    EXPECT_FALSE(layout.Characters()[1].visible);

    const TextGeometry geometry = BuildTextGeometry(layout, 1.0f);
    // The space draws nothing. The sprite's quad comes after those of both letters, although it
    // stands between them in the text, so quad 1 is the "b".
    ASSERT_EQ(geometry.quads.size(), 3u);
    EXPECT_EQ(geometry.quads[1].color.ToRgba(), 0xFF0000FFu);
    EXPECT_EQ(geometry.quads[2].color, kWhite);
    EXPECT_EQ(geometry.textures[geometry.quads[2].texture]->Size(), Vec2i(8, 4));
}

TEST_F(TextTest, ALinkIsHitOnEachOfItsLines) {
    // Three characters fit on a line, so the link's two characters, 2 and 3, fall on different
    // lines. Its id loses the quotes but keeps the "=" inside them.
    const TextLayout layout = Lay("灯塔<link=\"https://a.example/?b=c\">熄灭</link>了", 60.0f);
    for (int i = 0; i < layout.CharacterCount(); ++i) {
        const TextLink* link = layout.LinkAt(layout.Characters()[i].cell.Center());
        EXPECT_EQ(link != nullptr, i == 2 || i == 3);
    }
    EXPECT_EQ(layout.Links().at(0).id, "https://a.example/?b=c");
    EXPECT_EQ(layout.Links().at(0).text, "熄灭");
}

TEST_F(TextTest, CaretsAndPointsAgree) {
    // The text has wrapped lines, spaces at line ends, an empty line and an empty last line. At
    // such places two caret positions could easily coincide, and then the way back would be
    // ambiguous.
    const TextLayout layout = Lay("ab 灯塔 cd \n\nx \n", 70.0f);
    for (int position = 0; position <= layout.CharacterCount(); ++position) {
        EXPECT_EQ(layout.CaretPositionAt(layout.Caret(position).Center()), position);
    }
    // A point above and to the right of the text goes to the end of the first line, before its
    // newline.
    EXPECT_EQ(Lay("ab\ncd").CaretPositionAt({500.0f, 50.0f}), 2);
    // A position past the end is taken as the end, and the caret there stands after the trailing
    // space.
    EXPECT_GT(Lay("a ").Caret(99).min.x, Lay("a").Caret(99).min.x);
    EXPECT_GT(Lay("").Caret(0).Height(), kEm);
}

TEST_F(TextTest, FontsComeFromTheStoreAndAMissingFamilyIsReportedOnce) {
    const float sans = Lay("Harbour").PreferredSize().x;
    WriteResource("Serif.font.yaml", "{family: Noto Serif CJK SC, lineHeight: 2}");
    _style.font = Asset<Font>("Serif");
    EXPECT_NE(Lay("Harbour").PreferredSize().x, sans);
    EXPECT_FLOAT_EQ(Lay("Harbour").PreferredSize().y, 2.0f * kEm);

    WriteResource("Lost.font.yaml", "family: No Such Typeface");
    _style.font = Asset<Font>("Lost");
    // Both texts still get their glyph from another font, and the two layouts together make a
    // single complaint.
    EXPECT_EQ(Lay("a").Glyphs().size() + Lay("b").Glyphs().size(), 2u);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("'No Such Typeface' is not installed")));
}

TEST_F(TextTest, GlyphsLieOnPixelsOneToOneAtEveryResolution) {
    const TextLayout layout = Lay("Ag 灯<u>塔</u>");
    for (const float scale : {720.0f / 1080.0f, 1.0f, 2.0f}) {
        const TextGeometry geometry = BuildTextGeometry(layout, scale, 4);
        // The last argument stops after four characters: "A", "g", the space, which has no quad,
        // and one Chinese character. The underlined one is left out together with its line.
        ASSERT_EQ(geometry.quads.size(), 3u);
        for (const TextQuad& quad : geometry.quads) {
            const Vec2 corner = quad.corners[0] * scale;
            const Vec2 texels = (quad.uvs[2] - quad.uvs[0]) * Vec2(geometry.textures[0]->Size());
            EXPECT_LT(Distance(corner, glm::round(corner)), 0.001f);
            // A quad must cover as many pixels as it has texels, or sampling would blur the glyph.
            EXPECT_LT(Distance(quad.corners[2] * scale - corner, texels), 0.001f);
        }
    }
    EXPECT_THAT(BuildTextGeometry(layout, 0.0f).quads, testing::IsEmpty());
}

/// Of the fonts' files that are mapped, in kilobytes.
std::size_t FontPagesResident() {
    std::ifstream mappings("/proc/self/smaps");
    std::size_t kilobytes = 0;
    bool isFont = false;
    for (std::string line; std::getline(mappings, line);) {
        // A mapping begins with an address range, so its dash comes before the first space. Lines
        // such as "Rss:  12 kB" belong to the mapping named last, which is why isFont is kept
        // between lines.
        if (line.find('-') < line.find(' ')) {  // A mapping's first line.
            isFont = line.ends_with(".ttc") || line.ends_with(".otf") || line.ends_with(".ttf");
        } else if (isFont && line.starts_with("Rss:")) {
            kilobytes += std::stoul(line.substr(4));
        }
    }
    return kilobytes;
}

TEST_F(TextTest, RenderedGlyphsLeaveLittleOfTheFontResident) {
    // Each of them lies somewhere else in the file.
    std::string text;
    // The step of 67 spreads 300 characters from U+4E00 to U+9C41. With pages of 4 KB, one page
    // left behind for each would already come to 1200 KB, above the limit.
    for (int code = 0x4E00; code < 0x4E00 + 300 * 67; code += 67) {
        utf8::Append(text, code);
    }
    const TextGeometry geometry = BuildTextGeometry(Lay(text, 10'000.0f, 10'000.0f), 1.0f);
    ASSERT_EQ(geometry.quads.size(), 300u);
    EXPECT_LT(FontPagesResident(), 1024u);
}

TEST_F(TextTest, TextsShareAPageAndKeepTheirsWhenItFillsUp) {
    const auto inkAtMiddle = [](const TextGeometry& geometry, const TextQuad& quad) {
        // The middle of a solid block is full ink, so any other value means that its place on the
        // page was lost or written over.
        return geometry.textures[quad.texture]->AlphaAt((quad.uvs[0] + quad.uvs[2]) / 2.0f);
    };
    const TextLayout block = Lay("■");
    TextGeometry early = BuildTextGeometry(block, 1.0f);
    // Another face, character and scale still land on the page already in use.
    EXPECT_EQ(BuildTextGeometry(Lay("<b>灯"), 2.0f).textures, early.textures);

    std::string blocks;
    // Each of the 120 sizes needs a glyph of its own, which fills several pages.
    for (int size = 400; size > 280; --size) {
        blocks += fmt::format("<size={}>■", size);
    }
    TextGeometry huge = BuildTextGeometry(Lay(blocks), 1.0f);
    EXPECT_GT(huge.textures.size(), 2u);
    for (const TextQuad& quad : huge.quads) {
        EXPECT_EQ(inkAtMiddle(huge, quad), 1.0f);
    }
    EXPECT_EQ(inkAtMiddle(early, early.quads[0]), 1.0f);
    const TextGeometry late = BuildTextGeometry(block, 1.0f);
    EXPECT_EQ(inkAtMiddle(late, late.quads[0]), 1.0f);

    // The weak pointer has to be taken before the geometries are let go. The late geometry is
    // still alive when the page expires, so its block must have been set again on a newer page,
    // and the atlas itself must not hold on to a full one.
    const std::weak_ptr<const Texture> firstPage = early.textures[0];
    early = huge = {};
    EXPECT_TRUE(firstPage.expired());
}

}  // namespace
}  // namespace engine
