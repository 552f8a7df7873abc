/*
 * Checks the campaign's own shaders and materials by drawing with them and reading back colours.
 * The fixture class copies both content folders into the test's store, so that Resources finds the
 * same files as the game. One test only compares the fixtures' copies with the originals, one
 * compiles every shader, and the others probe single points around a small sprite.
 */
#include "engine/render/sprite_renderer.h"
#include "support/render_test.h"

namespace engine {
namespace {

class ContentShaders : public RenderTest {
protected:
    ContentShaders() {
        for (const char* folder : {"Shaders", "Materials"}) {
            std::filesystem::copy(std::filesystem::path(CONTENT_FOLDER) / folder,
                                  StoreFolder() / folder, std::filesystem::copy_options::recursive);
        }
    }
};

// The fixtures draw with copies of these, since the packer takes no link out of its sources.
TEST(ContentShadersInFixtures, AreTheCampaignsOwn) {
    // Compares whole files, so any edit to an original has to be repeated in its fixture copy.
    for (const char* file : {"Shaders/Lit.shader", "Shaders/Outline.shader",
                             "Materials/Lit.material.yaml", "Materials/Additive.material.yaml"}) {
        EXPECT_EQ(ReadWholeFile(std::filesystem::path(FIXTURE_FOLDER) / file),
                  ReadWholeFile(std::filesystem::path(CONTENT_FOLDER) / file))
            << file;
    }
}

// The packer has no graphics device, so this is where a shader's mistakes show.
TEST_F(ContentShaders, AllCompile) {
    // One pixel is enough, since only the compiling matters and not the picture.
    const RenderTarget source({1, 1});
    const RenderTarget destination({1, 1});
    for (const std::string& path : Resources().List<Shader>()) {
        const Material material(Resources().Load<Shader>(path));
        Service<Graphics>().Blit(source, destination, &material);
    }
    // Guards against an empty list, with which the loop would pass without having drawn anything.
    EXPECT_GT(DrawCalls(), 0);
}

TEST_F(ContentShaders, TheOutlineSurroundsItsOwnSpriteOnly) {
    constexpr Color kRed{1, 0, 0};
    constexpr Color kGreen{0, 1, 0};
    AddCamera(0.18f);
    // The sprite is the red middle of a white atlas, so a shader that reads past the sprite's
    // rectangle shows up as white.
    Image atlas({30, 30}, kWhite);
    atlas.Paste(Image({10, 10}, kRed), {10, 10});
    auto& box = *Spawn("components: [SpriteRenderer: {material: Materials/Outline_Box}]")
                     .GetComponent<SpriteRenderer>();
    box.SetSprite(
        std::make_shared<Sprite>(std::make_shared<Texture>(atlas), PixelRect{{10, 10}, {10, 10}}));
    // This point lies just outside the sprite: black while the outline is off, green once it is
    // on.
    EXPECT_THAT(ColorAt({0.064f, 0}), IsColor(kBlack));

    box.OwnMaterial().SetFloat("_EnabledOutline", 1);
    box.OwnMaterial().SetColor("_OutLineColor", kGreen);
    RunSeconds(0.5f);
    EXPECT_THAT(ColorAt({0.064f, 0}), IsColor(kGreen, 0.3f));
    // A little further out it is black again, which shows that the outline is thin and that
    // nothing of the atlas around the sprite is drawn.
    EXPECT_THAT(ColorAt({0.072f, 0}), IsColor(kBlack));
    EXPECT_THAT(ColorAt({0.04f, 0}), IsColor(kRed));
}

TEST_F(ContentShaders, TheRimLightsTheEdgeThatFacesItsLightAndNothingElse) {
    constexpr Color kGrey{0.4f, 0.4f, 0.4f};
    AddCamera(0.18f);
    // Its neighbours in the atlas are solid, as the padding of a packed sprite is.
    Image atlas({30, 30}, kWhite);
    // Grey of 0.4 leaves room to brighten, so added light can be measured.
    atlas.Paste(Image({10, 10}, kGrey), {10, 10});
    const auto sprite =
        std::make_shared<Sprite>(std::make_shared<Texture>(atlas), PixelRect{{10, 10}, {10, 10}});
    // A plain copy lies beneath and the rim is drawn over it, so wherever the rim adds nothing the
    // grey shows unchanged.
    Spawn("components: [SpriteRenderer]").GetComponent<SpriteRenderer>()->SetSprite(sprite);
    auto& rim =
        *Spawn("components: [SpriteRenderer: {sortingOrder: 1}]").GetComponent<SpriteRenderer>();
    rim.SetSprite(sprite);
    Material& material = rim.OwnMaterial();
    // Replaces the whole material, so the margin and the values have to be set after it.
    material = Material(Resources().Load<Shader>("Shaders/Entity/HighLight/HighLight"));
    material.SetMargin(0.002f);
    // The light is to the left: one texel that way.
    material.SetVector("_HighlightOffset", {-1.0f / 30.0f, 0.0f, 0.0f, 0.0f});
    material.SetColor("_HighLightColor", {1.0f, 0.0f, 0.0f});
    material.SetFloat("_LightValue", 3.0f);
    material.SetFloat("_lightIntensity", 1.0f);
    material.SetFloat("_Transparency", 1.0f);
    material.SetFloat("_Attenuation", 1.0f);
    material.SetFloat("_IgnoreEdge", 1.0f);

    // Only red rises at the left edge, from 0.4 to 1.0. The middle and the right edge keep their
    // grey.
    EXPECT_THAT(ColorAt({-0.045f, 0.0f}), IsColor({1.0f, 0.4f, 0.4f}, 0.1f));
    EXPECT_THAT(ColorAt({0.0f, 0.0f}), IsColor(kGrey));
    EXPECT_THAT(ColorAt({0.045f, 0.0f}), IsColor(kGrey));

    // At zero the rim disappears, and the sprite beneath must look untouched.
    material.SetFloat("_Transparency", 0.0f);
    EXPECT_THAT(ColorAt({-0.045f, 0.0f}), IsColor(kGrey));
}

}  // namespace
}  // namespace engine
