/*
 * Packs small drawings into a store and checks both the sprites that come out and how they look on
 * screen. Each test writes its sources into `source`, runs `Build` from there into the fixture's
 * store, and then loads or draws the results. `Build` returns the problems as lines of text, so an
 * empty list means success.
 */
#include "engine/render/sprite_renderer.h"
#include "pack/packer.h"
#include "support/render_test.h"

namespace pack {
namespace {

using engine::Color;
using engine::IsColor;
using engine::Sprite;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kRed{1, 0, 0};

class Atlas : public engine::RenderTest {
protected:
    void WriteSource(std::string_view file, std::string_view text) {
        engine::WriteWholeFile(source.Path() / file, text);
    }
    void WriteSvg(std::string_view path, std::string_view attributes, std::string_view body) {
        WriteSource(fmt::format("{}.svg", path),
                    fmt::format("<svg xmlns='http://www.w3.org/2000/svg'\n{}>\n{}\n</svg>",
                                attributes, body));
    }
    std::vector<std::string> Build() {
        return BuildStore(source.Path(), StoreFolder()).problems.Lines();
    }
    std::shared_ptr<const Sprite> Load(std::string_view path) {
        return engine::Resources().Load<Sprite>(path);
    }

    engine::TemporaryFolder source;
};

TEST_F(Atlas, TrimmingKeepsSizePivotAndPlace) {
    // At 10 pixels a unit the drawing is 10 x 8 units, with its pivot in the lower left corner.
    // The square lies 10 to 30 pixels from the top, so it covers x 6 to 8 and y 5 to 7 in units.
    WriteSvg("Art/Flag",
             "viewBox='0 0 100 80' data-pivot='0 0' data-pixels-per-unit='10' data-resolution='2'",
             "<rect x='60' y='10' width='20' height='20' fill='red'/>");
    ASSERT_THAT(Build(), IsEmpty());
    const auto flag = Load("Art/Flag");
    EXPECT_EQ(flag->Bounds(), (engine::Rect{{0, 0}, {10, 8}}));
    // Untrimmed it would be 200 texels wide at resolution 2; the square alone takes 40.
    EXPECT_LT(flag->GetTexture()->Size().x, 50);
    // The point is a fraction from the lower left: 0.75 x 80 = 60 up is 20 from the top, inside
    // the square.
    EXPECT_EQ(flag->AlphaAt({0.7f, 0.75f}), 1.0f);
    EXPECT_EQ(flag->AlphaAt({0.7f, 0.25f}), 0.0f);

    AddCamera();
    const auto shown = Spawn("components: [SpriteRenderer: {sprite: Art/Flag, size: [10, 8]}]")
                           .GetComponent<engine::SpriteRenderer>();
    using enum engine::SpriteDrawMode;
    // The size equals the sprite's own, so all three modes must give the same picture. The points
    // lie half a screen pixel inside or outside the square's edges.
    for (const auto mode : {Simple, Sliced, Tiled}) {
        shown->SetDrawMode(mode);
        EXPECT_THAT(ColorAt({6.05f, 6.95f}), IsColor(kRed));
        EXPECT_THAT(ColorAt({7.95f, 5.05f}), IsColor(kRed));
        EXPECT_THAT(ColorAt({5.95f, 6}), IsColor(engine::kBlack));
    }
}

TEST_F(Atlas, NeighboursShareATextureAndDoNotBleed) {
    WriteSvg("Art/Red", "width='2' height='2'", "<rect width='2' height='2' fill='red'/>");
    WriteSvg("Art/Empty", "width='2' height='2'", "");
    WriteSvg("Art/Noise", "width='8' height='4' data-atlas='none'", "");
    WriteSource("Art/Blue.png", engine::Image({4, 4}, {0, 0, 1}).ToPng());
    WriteSource("Art/Blue.png.attributes", "data-resolution='2' data-border='0.5 0 1 0'");
    ASSERT_THAT(Build(), IsEmpty());
    EXPECT_EQ(Load("Art/Red")->GetTexture(), Load("Art/Blue")->GetTexture());
    EXPECT_EQ(Load("Art/Blue")->Size(), Vec2(2, 2));
    EXPECT_EQ(Load("Art/Blue")->Border(), (engine::SpriteBorder{0.5f, 0, 1, 0}));
    EXPECT_EQ(engine::Resources().Load<engine::Texture>("Art/Noise")->Size(), engine::Vec2i(8, 4));

    // A screen pixel is now 0.04 / 180, about 0.0002 units, so the samples fall near opposite
    // corners of a hugely magnified sprite, where filtering would first mix in a neighbour.
    AddCamera(0.02f);
    Spawn("components: [SpriteRenderer: {sprite: Art/Red}]");
    EXPECT_THAT(ColorAt(Vec2(0.0097f)), IsColor(kRed));
    EXPECT_THAT(ColorAt(Vec2(-0.0097f)), IsColor(kRed));
}

// The opaque inside keeps three pixels from anything translucent, which filtering could reach.
TEST_F(Atlas, FindsTheOpaqueInsideOfADrawing) {
    WriteSvg("Art/Wall", "width='60' height='40'",
             "<rect width='60' height='40' fill='red' fill-opacity='0.5'/>"
             "<rect x='10' y='0' width='40' height='30' fill='red'/>");
    WriteSvg("Art/Brick", "width='20' height='20'", "<rect width='20' height='20' fill='red'/>");
    WriteSvg("Art/Mist", "width='60' height='40'",
             "<rect width='60' height='40' fill='red' fill-opacity='0.9'/>");
    ASSERT_THAT(Build(), IsEmpty());
    const auto wall = Load("Art/Wall");
    const Vec2 texels = wall->GetTexture()->Size();
    // The opaque part is 40 x 30, and three pixels off each side leave 34 x 24. It starts 10 + 3 =
    // 13 from the left and from the bottom.
    EXPECT_EQ(glm::round(wall->Opaque().Size() * texels), Vec2(34, 24));
    // Its rows count up from the bottom, where the translucent band is.
    EXPECT_EQ(glm::round((wall->Opaque().min - wall->Uv().min) * texels), Vec2(13, 13));
    // `Brick` would keep 20 - 6 = 14 pixels each way, which is expected to count as no inside at
    // all.
    EXPECT_TRUE(Load("Art/Brick")->Opaque().IsEmpty());
    EXPECT_TRUE(Load("Art/Mist")->Opaque().IsEmpty());
}

TEST_F(Atlas, MistakesHaveTheirFileAndLine) {
    WriteSvg("A", "viewBox='0 0 9 9'", "<g></rect>");
    WriteSvg("B", "viewBox='0 0 9 9' data-pivto='0 0'\ndata-resolution='nan'", "");
    WriteSvg("C", "", "");
    WriteSvg("D", "viewBox='0 0 9 9' data-border='5 0 5 0'", "");
    WriteSvg("E", "viewBox='0 0 1e9 9'", "");
    WriteSource("F.png", "not one");
    WriteSvg("G", "viewBox='0 0 9 9'",
             "<rect width='9' height='9' fill='blu'/>\n<g style='opacity: 1; stroke: #12345'/>\n"
             "<g filter='drop-shadow(0 1 0.8 #0E1630GG)'/>\n<!-- fill='not read' -->");
    WriteSvg("H", "viewBox='0 0 9 9'",
             "<path d='M 0 0 L 1e400 5'/>\n<path d='M0,0\nL nan 2 inf 3'/>\n"
             "<polygon points='0,0 9,-1e999 9,9'/>");
    WriteSvg("Sound", "viewBox='0 0 9 9'", "");
    // Unusual but valid notations, which must pass: in the arc, `00.5` is two flags of 0 and then
    // .5, and 1e-400 merely underflows.
    WriteSvg("Fine", "viewBox='0 0 9 9'", R"(<defs><linearGradient id='g'/></defs>
<rect width='4' height='4' fill='url(#g) none' stroke='CornflowerBlue'/>
<rect style='fill: rgba(10%, 20%, 30%, 0.5) ; stroke:hsl(120deg 50% 50% / 1)' color='#abcd'/>
<path d='M.5-.5l+2e-1,1E1a1 1 0 00.5 .5z' fill='currentColor' filter='drop-shadow(1px 2px red)'/>
<path d='M 0 0 L 1e-400 3' stroke='transparent'/>)");
    // The match is exact in number and order, so it also proves that `Sound` and `Fine` report
    // nothing.
    EXPECT_THAT(Build(), ElementsAre(HasSubstr("A.svg:3: Opening and ending tag mismatch"),
                                     HasSubstr("B.svg:2: unknown setting 'data-pivto'; did you "
                                               "mean 'data-pivot'"),
                                     HasSubstr("B.svg:3: data-resolution must be a positive"),
                                     HasSubstr("C.svg:1: the drawing needs a viewBox"),
                                     HasSubstr("D.svg:1: the borders leave no middle"),
                                     HasSubstr("E.svg:1: it would be"), HasSubstr("F.png"),
                                     "G.svg:3: fill: 'blu' is not a colour",
                                     "G.svg:4: stroke: '#12345' is not a colour",
                                     "G.svg:5: filter: '#0E1630GG' is neither a length nor a "
                                     "colour",
                                     "H.svg:3: d: the number '1e400' is not finite",
                                     "H.svg:5: d: 'nan' is not a number",
                                     "H.svg:5: d: 'inf' is not a number",
                                     "H.svg:6: points: the number '-1e999' is not finite"));
    // Good drawings are still packed although others in the same build have mistakes.
    EXPECT_TRUE(Load("Sound"));
    EXPECT_TRUE(Load("Fine"));
}

}  // namespace
}  // namespace pack
