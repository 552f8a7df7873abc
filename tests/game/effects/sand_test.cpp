/*
 * Runs SandSimulate in an offscreen graphics context and reads its cells and its picture back to
 * check them. A test that simulates calls Draw, then Tray, then runs frames until the component
 * has its buffer; only then can Put fill the cells and Cells read them. The cells lie row by row
 * from the bottom, so (x, y) is number y * size + x, and the picture is read with the same
 * coordinates. Tests that leave Draw out check what the component does with no device behind it.
 */
#include "engine/render/compute.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/effects/sand/sand_simulate.h"
#include "game_support/game_test.h"
#include "support/offscreen_context.h"

namespace game {
namespace {

using Cell = SandSimulate::ParticleData;

class SandTest : public GameTest {
protected:
    SandTest() { UseShipped("Shaders/Sand.compute"); }

    // Has to come before the tray's first frame: without it the component complains that compute
    // shaders do not run and takes no step.
    static void Draw() {
        engine::MakeOffscreenContextCurrent();
        engine::Service<engine::Graphics>().Attach();
    }

    SandSimulate& Tray(int size = 16, int floor = 0) {
        return *Spawn(fmt::format(
                          "components: [RawImage, SandSimulate: {{_compute: Shaders/Sand, _image: "
                          "., _size: {}, _floor: {}, _speed: 0.05}}]",
                          size, floor))
                    .GetComponent<SandSimulate>();
    }

    static std::vector<Cell> Cells(const SandSimulate& sand) {
        const std::vector<std::byte> bytes =
            engine::Service<engine::Graphics>().Read(*sand.Buffer());
        // The copy below takes every byte, so the buffer has to be a whole number of cells long.
        std::vector<Cell> cells(bytes.size() / sizeof(Cell));
        std::memcpy(cells.data(), bytes.data(), bytes.size());
        return cells;
    }

    // Overwrites the whole buffer, so grains from before are gone. The size must be the tray's
    // own, and the buffer must already exist, so run a frame after Tray first.
    static void Put(SandSimulate& sand, std::vector<std::pair<int, int>> grains, int size = 16) {
        std::vector<Cell> cells(static_cast<std::size_t>(size) * size);
        for (const auto& [x, y] : grains) {
            cells[y * size + x] = {
                .Velocity = {0, -1}, .Color = {0.9f, 0.7f, 0.4f, 1.0f}, .HasParticle = 1};
        }
        sand.Buffer()->SetData(std::as_bytes(std::span(cells)));
    }

    static int Grains(const std::vector<Cell>& cells) {
        return static_cast<int>(std::ranges::count(cells, 1, &Cell::HasParticle));
    }
};

TEST_F(SandTest, GrainsFallAndHeapUpWithoutBeingLost) {
    Draw();
    SandSimulate& sand = Tray();
    RunFrames();
    ASSERT_TRUE(sand.Buffer());
    EXPECT_EQ(sand.Render()->Size(), engine::Vec2i(16));
    EXPECT_TRUE(sand.Render()->IsPointFiltered());
    // A column of six grains in the air over x = 8.
    Put(sand, {{8, 10}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {8, 15}});
    RunSeconds(3.0f);
    ASSERT_GT(sand.Steps(), 30);
    const std::vector<Cell> cells = Cells(sand);
    EXPECT_EQ(Grains(cells), 6) << "none lost or doubled";
    int highest = 0;
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (cells[i].HasParticle) {
            // The row is the number divided by the width: cell 40 is x = 8 in row 2, the highest
            // row allowed below.
            highest = std::max(highest, i / 16);
        }
    }
    EXPECT_LE(highest, 2) << "they slid into a heap on the floor";
    EXPECT_EQ(cells[0 * 16 + 8].HasParticle, 1);
    EXPECT_EQ(cells[0 * 16 + 8].Velocity, engine::Vec2(0, 0)) << "at rest";

    const engine::Image picture = engine::Service<engine::Graphics>().Read(*sand.Render());
    EXPECT_GT(picture.Pixel({8, 0}).a, 0.9f);
    EXPECT_EQ(picture.Pixel({8, 12}).a, 0.0f) << "the air is clear";
}

TEST_F(SandTest, ARaisedFloorHoldsTheSandAndShowsNothingUnderIt) {
    Draw();
    SandSimulate& sand = Tray(16, 5);
    RunFrames();
    ASSERT_TRUE(sand.Buffer());
    Put(sand, {{8, 12}, {8, 13}, {8, 14}});
    RunSeconds(3.0f);
    const std::vector<Cell> cells = Cells(sand);
    EXPECT_EQ(Grains(cells), 3);
    // Rows 0 to 4 are cells 0 to 79; the first grain is expected in row 5, at 5 * 16 + 8 = 88.
    for (int i = 0; i < 5 * 16; ++i) {
        ASSERT_EQ(cells[i].HasParticle, 0) << "a grain under the floor, in cell " << i;
    }
    EXPECT_EQ(cells[5 * 16 + 8].HasParticle, 1) << "the first grain rests on the floor";
    const engine::Image picture = engine::Service<engine::Graphics>().Read(*sand.Render());
    EXPECT_GT(picture.Pixel({8, 5}).a, 0.9f);
    EXPECT_EQ(picture.Pixel({8, 2}).a, 0.0f) << "the floor is not painted";
}

// Rows count from 0, so a floor equal to the size is the first one refused. Draw is left out, yet
// the floor is the only complaint: nothing is said about compute shaders as well.
TEST_F(SandTest, AFloorOutsideTheTrayIsRefused) {
    SandSimulate& sand = Tray(16, 16);
    RunFrames();
    EXPECT_FALSE(sand.Buffer());
    const std::vector<std::string> complaints = TakeComplaints();
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_THAT(complaints[0], testing::HasSubstr("floor at row 16; its rows are 0 to 15"));
}

// The 256 cells cover 1024 pixels from (448, 28), four to a cell: x = 960 gives (960 - 448) / 4 =
// 128. The last pixel gives 1023 / 4 = 255.75, which comes out as 256, so a result can equal the
// size.
TEST_F(SandTest, ThePourPointIsTheTraysCellUnderThePicturesPixel) {
    SandSimulate& sand = Tray(256);
    EXPECT_EQ(sand.PointAt({448, 28}), engine::Vec4(0, 0, 0, 0));
    EXPECT_EQ(sand.PointAt({960, 540}), engine::Vec4(128, 128, 0, 0));
    EXPECT_EQ(sand.PointAt({1471, 1051}), engine::Vec4(256, 256, 0, 0));
    TakeComplaints();
}

TEST_F(SandTest, WithoutComputeItSaysSoOnceAndStandsStill) {
    SandSimulate& sand = Tray();
    RunSeconds(1.0f);
    EXPECT_EQ(sand.Steps(), 0);
    const std::vector<std::string> complaints = TakeComplaints();
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_THAT(complaints[0], testing::HasSubstr("compute shaders do not run here"));
}

TEST_F(SandTest, DestroyingItReleasesItsTextureAndItsBuffer) {
    Draw();
    SandSimulate& sand = Tray();
    RunFrames(3);
    // Weak pointers, so that the test itself does not keep alive what it expects to be released.
    const std::weak_ptr<engine::RenderTarget> target = sand.Render();
    const std::weak_ptr<engine::ComputeBuffer> buffer = sand.Buffer();
    ASSERT_FALSE(target.expired());
    EXPECT_GT(engine::Service<engine::Graphics>().Stats().bufferBytes, 0u);
    // Fetched before the component is destroyed, since the way to it leads through the component.
    // Only SandSimulate goes; the image stays and must drop the texture.
    const engine::Ref<engine::RawImage> image = sand.Owner().GetComponent<engine::RawImage>();
    EXPECT_EQ(image->GetTexture(), target.lock());
    // Someone still reading its fields keeps its memory, but not what it holds on the device.
    const engine::Pin<SandSimulate> reader = sand;
    engine::Destroy(sand);
    RunFrames(2);  // The image lets its mesh go at the next layout.
    EXPECT_TRUE(target.expired());
    EXPECT_TRUE(buffer.expired());
    EXPECT_FALSE(image->GetTexture());
    engine::Service<engine::Graphics>().Capture();
    EXPECT_EQ(engine::Service<engine::Graphics>().Stats().bufferBytes, 0u);
}

}  // namespace
}  // namespace game
