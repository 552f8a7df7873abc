/*
 * Draws text components through a camera and checks pixels, draw calls and the glyph page behind
 * them. The tests spawn objects from YAML, let a frame be drawn and sample colors at world
 * positions. The glyph atlas is a service shared by the texts of a test, so what one text adds to
 * the page can affect the others.
 */
#include "engine/text/text_renderer.h"

#include "engine/text/faces/glyph_atlas.h"
#include "engine/text/types.h"
#include "support/render_test.h"

namespace engine {
namespace {

class TextRendererTest : public RenderTest {
protected:
    // Spawn can read a TextRenderer from YAML only once its type is registered, so this comes
    // before any test body.
    TextRendererTest() { RegisterTextTypes(Types()); }
};

TEST_F(TextRendererTest, SignsAreDrawnInOneCallAndFollowTheirText) {
    AddCamera();
    const auto sign = Spawn(R"(
position: [-5, 2]
components: [TextRenderer: {text: ■, size: 4, color: "#FF0000"}])")
                          .GetComponent<TextRenderer>();
    // Size, color and weight differ from the first sign, yet both must go into one draw call,
    // which needs a shared page and colors that don't split the batch.
    Spawn("{position: [5, 0], components: [TextRenderer: {text: <b>■, size: 2}]}");
    EXPECT_THAT(ColorAt({-5.0f, 2.0f}), IsColor({1.0f, 0.0f, 0.0f}));
    EXPECT_THAT(ColorAt({5.0f, 0.0f}), IsColor(kWhite));
    EXPECT_EQ(DrawCalls(), 1);

    sign->SetText("□");
    // The hollow square has no ink in its middle, so the background shows where the solid one was
    // red.
    EXPECT_THAT(ColorAt({-5.0f, 2.0f}), IsColor(kBlack));
}

// Glyphs go to the page as they are first set, several between two frames or one after a frame,
// and the page lets its pixels go once the device has them.
TEST_F(TextRendererTest, GlyphPagesKeepNoPixelsAndShowEveryGlyphWritten) {
    AddCamera();
    Graphics& graphics = Service<Graphics>();
    Spawn(R"(
position: [-5, 2]
components: [TextRenderer: {text: "■<b>■</b>", size: 4, boxSize: [10, 5], color: "#FF0000"}])");
    // Holding the page keeps it alive to the end. It can still be asked about its losses after it
    // is replaced, and the new page can't turn up at the same address.
    const std::shared_ptr<Texture> page = Service<GlyphAtlas>().Page();
    // No frame has been drawn yet, so the glyphs' pixels still wait in memory.
    EXPECT_GT(page->HeldBytes(), 0);
    EXPECT_THAT(ColorAt({-6.0f, 2.0f}), IsColor({1.0f, 0.0f, 0.0f}));
    EXPECT_THAT(ColorAt({-3.0f, 2.0f}), IsColor({1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(page->HeldBytes(), 0);

    // This glyph is written after the page gave up its pixels, so it has to reach the device
    // without wiping out the earlier ones.
    Spawn("{position: [5, -3], components: [TextRenderer: {text: <u>■</u>, size: 3}]}");
    EXPECT_THAT(ColorAt({5.0f, -3.0f}), IsColor(kWhite));
    EXPECT_EQ(page->HeldBytes(), 0);

    // A device made anew has lost the page's glyphs: the texts are built on a new page.
    graphics.Detach();
    graphics.Attach();
    Capture();
    EXPECT_THAT(ColorAt({-6.0f, 2.0f}), IsColor({1.0f, 0.0f, 0.0f}));
    EXPECT_THAT(ColorAt({5.0f, -3.0f}), IsColor(kWhite));
    EXPECT_EQ(page->Losses(), 1);
    EXPECT_NE(Service<GlyphAtlas>().Page(), page);
}

TEST_F(TextRendererTest, ShowsEveryKindOfMarkupAt720pAnd4K) {
    AddCamera(540.0f).SetClearColor(Color::FromRgba(0x14283CFF));
    WriteSprite("Key", Image({24, 16}, Color::FromRgba(0xFFB347FF)));
    WriteResource("Fonts/Default.sprites.yaml", "sprites: [Key]");
    WriteResource("Serif.font.yaml", "{family: Noto Serif CJK SC, lineHeight: 1.3}");
    // The backslash at the end of a line reaches YAML, where it joins the next line without the
    // space that folding would put in.
    Spawn(R"(
children:
  - position: [-470, 0]
    components:
      - TextRenderer:
          size: 36
          boxSize: [800, 1000]
          alignment: Justified
          text: "<size=72><b>Sidelight</b></size>\n“The lighthouse won’t light,” said
            <color=#FFB347>Velmor</color> — and <i>nobody</i> knew why… Press <sprite=0> to read
            the <u>keeper's log</u>, or <s>give up</s> go on to the office.\n<size=20>Small print:
            AVAST, WAVY Type 0123456789 <oops> ■</size>\n\n他说：“灯塔已经熄灭了三个晚上，渔船都不肯出港……”\
            <b>别上去</b>——<i>楼梯</i>断了！按<sprite=0>查看<u>守塔人的日志</u>（第 3 页），Brask 也在。"
  - position: [470, 0]
    components:
      - TextRenderer:
          font: Serif
          size: 44
          boxSize: [800, 1000]
          text: "<size=400>灯</size>\n<b>The Harbour’s Light</b>\n“港口的灯”，第一章"
)");
    for (const int height : {720, 2160}) {
        Screen::SetSize({height * 16 / 9, height});
        SaveScreenshot(fmt::format("text-{}", height));
        Capture();
        // Two fonts, several sizes, decorations and a sprite must still be batched, at either
        // resolution.
        EXPECT_LE(DrawCalls(), 4);
    }
}

// Glyphs grow with the screen, so the pages after the first do too, and a screen of small
// glyphs keeps no large page.
TEST_F(TextRendererTest, LaterGlyphPagesAreLargeOnlyOnATallScreen) {
    AddCamera(540.0f);
    Spawn(R"(
components:
  - TextRenderer: {size: 200, boxSize: [20000, 20000], text: ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789}
)");
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    for (const auto [height, side] : {std::pair{864, 1024}, {2160, 2048}}) {
        Screen::SetSize({height * 16 / 9, height});
        // The page is noted before the frame that sets the glyphs at the new size. If it is still
        // the same afterwards, no later page was made and the size check would say nothing.
        const std::shared_ptr<Texture> page = atlas.Page();
        Capture();
        EXPECT_NE(atlas.Page(), page) << height;
        EXPECT_EQ(atlas.Page()->Size(), Vec2i(side)) << height;
    }
}

}  // namespace
}  // namespace engine
