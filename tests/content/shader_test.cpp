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
    for (const char* file : {"Shaders/Lit.shader", "Shaders/Outline.shader",
                             "Materials/Lit.material.yaml", "Materials/Additive.material.yaml"}) {
        EXPECT_EQ(ReadWholeFile(std::filesystem::path(FIXTURE_FOLDER) / file),
                  ReadWholeFile(std::filesystem::path(CONTENT_FOLDER) / file))
            << file;
    }
}

// The packer has no graphics device, so this is where a shader's mistakes show.
TEST_F(ContentShaders, AllCompile) {
    const RenderTarget source({1, 1});
    const RenderTarget destination({1, 1});
    for (const std::string& path : Resources().List<Shader>()) {
        const Material material(Resources().Load<Shader>(path));
        Service<Graphics>().Blit(source, destination, &material);
    }
    EXPECT_GT(DrawCalls(), 0);
}

TEST_F(ContentShaders, TheOutlineSurroundsItsOwnSpriteOnly) {
    constexpr Color kRed{1, 0, 0};
    constexpr Color kGreen{0, 1, 0};
    AddCamera(0.18f);
    Image atlas({30, 30}, kWhite);
    atlas.Paste(Image({10, 10}, kRed), {10, 10});
    auto& box = *Spawn("components: [SpriteRenderer: {material: Materials/Outline_Box}]")
                     .GetComponent<SpriteRenderer>();
    box.SetSprite(
        std::make_shared<Sprite>(std::make_shared<Texture>(atlas), PixelRect{{10, 10}, {10, 10}}));
    EXPECT_THAT(ColorAt({0.064f, 0}), IsColor(kBlack));

    box.OwnMaterial().SetFloat("_EnabledOutline", 1);
    box.OwnMaterial().SetColor("_OutLineColor", kGreen);
    RunSeconds(0.5f);
    EXPECT_THAT(ColorAt({0.064f, 0}), IsColor(kGreen, 0.3f));
    EXPECT_THAT(ColorAt({0.072f, 0}), IsColor(kBlack));
    EXPECT_THAT(ColorAt({0.04f, 0}), IsColor(kRed));
}

}  // namespace
}  // namespace engine
