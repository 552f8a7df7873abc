#include "engine/render/material.h"
#include "support/render_test.h"

namespace engine {
namespace {

using ImageTest = EngineTest;

TEST_F(ImageTest, SurvivesPngAndRefusesWhatIsNone) {
    Image image({3, 2});
    image.SetPixel({2, 0}, Color::FromRgba(0x10203040));
    const std::string png = image.ToPng();
    EXPECT_THAT(Image::FromPng(png)->Bytes(), testing::ElementsAreArray(image.Bytes()));
    EXPECT_FALSE(Image::FromPng(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Image::FromPng("GIF89a"));
    EXPECT_THROW(image.Pixel({3, 0}), std::out_of_range);
}

TEST_F(ImageTest, AnOpaquePngShowsItOverBlack) {
    Image image({3, 2}, kWhite);
    image.SetPixel({1, 0}, Color::FromRgba(0xFF000080));
    const std::optional<Image> opaque = Image::FromPng(image.ToOpaquePng());
    image.SetPixel({1, 0}, Color::FromRgba(0x800000FF));
    EXPECT_THAT(opaque->Bytes(), testing::ElementsAreArray(image.Bytes()));
}

TEST_F(ImageTest, ShrinkingAveragesByOpacity) {
    Image image({2, 1});
    image.SetPixel({0, 0}, kWhite);
    EXPECT_THAT(image.Resized({1, 1}).Pixel({}), IsColor(kWhite.WithAlpha(0.5f)));
}

TEST_F(ImageTest, BrokenResourcesAreNullAndNamed) {
    WriteResource("Bad.png", "not a picture");
    WriteResource("Bad.sprite", "texture: ~");
    WriteResource("Bad.target.yaml", "\nsize: [0, 5]");
    WriteResource("Bad.material.yaml", "values:\n  _Far: [1, 2, 3, 4, 5]");
    EXPECT_FALSE(Resources().Load<Texture>("Bad"));
    EXPECT_FALSE(Resources().Load<Sprite>("Bad"));
    EXPECT_FALSE(Resources().Load<RenderTarget>("Bad"));
    EXPECT_FALSE(Resources().Load<Material>("Bad"));
    using testing::HasSubstr;
    EXPECT_THAT(
        TakeComplaints(),
        testing::ElementsAre(HasSubstr("Bad.png"), HasSubstr("Bad.sprite:1"),
                             HasSubstr("Bad.target.yaml:2"), HasSubstr("Bad.material.yaml:2")));
}

}  // namespace
}  // namespace engine
