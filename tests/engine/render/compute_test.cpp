/*
 * Runs a small GLSL kernel through the Graphics service and checks what it leaves in a storage
 * buffer and an image. Integers go up with SetData, Dispatch runs the kernel over an 8 x 8 grid,
 * and Read brings the bytes back for Counts to turn into integers. Other tests follow the device
 * copy of a buffer from its zeroed start to its release, and check that a dispatch which cannot
 * run returns false.
 */
#include "engine/render/compute.h"

#include "engine/render/graphics.h"
#include "support/render_test.h"

namespace engine {
namespace {

// Each hand adds `Step` to its element, and paints its pixel by its place.
constexpr std::string_view kCounter = R"(
layout(local_size_x = 4, local_size_y = 4) in;
layout(rgba8, binding = 0) writeonly uniform highp image2D Result;
layout(std430, binding = 1) buffer Counts { int counts[]; };
uniform int Step;
uniform vec4 Paint;
void main() {
    ivec2 at = ivec2(gl_GlobalInvocationID.xy);
    counts[at.y * 8 + at.x] += Step + at.x;
    imageStore(Result, at, at.x < 4 ? Paint : vec4(0.0, 0.0, 1.0, 1.0));
}
)";

class ComputeTest : public RenderTest {
protected:
    // Expects a buffer whose byte size is a multiple of sizeof(int): the element count is rounded
    // down, while the copy takes all the bytes.
    std::vector<int> Counts(const ComputeBuffer& buffer) {
        const std::vector<std::byte> bytes = Service<Graphics>().Read(buffer);
        std::vector<int> counts(bytes.size() / sizeof(int));
        std::memcpy(counts.data(), bytes.data(), bytes.size());
        return counts;
    }
};

TEST_F(ComputeTest, AKernelWritesItsBufferAndItsImage) {
    ASSERT_TRUE(Service<Graphics>().SupportsCompute());
    const auto shader = std::make_shared<ComputeShader>("counter", std::string(kCounter));
    const auto buffer = std::make_shared<ComputeBuffer>(64, sizeof(int));
    std::vector<int> start(64, 100);
    buffer->SetData(std::as_bytes(std::span(start)));
    const auto target = std::make_shared<RenderTarget>(Vec2i(8, 8));
    ComputeKernel kernel(shader);
    kernel.SetTexture("Result", target);
    kernel.SetBuffer("Counts", buffer);
    kernel.SetBuffer("Unknown", buffer);  // Ignored.
    kernel.SetInt("Step", 2);
    kernel.SetVector("Paint", {1, 0, 0, 1});

    // Two by two groups of 4 x 4 make 8 x 8 invocations, one for each of the 64 integers and each
    // pixel.
    ASSERT_TRUE(Service<Graphics>().Dispatch(kernel, {2, 2, 1}));
    ASSERT_TRUE(Service<Graphics>().Dispatch(kernel, {2, 2, 1}));
    const std::vector<int> counts = Counts(*buffer);
    // Each run adds Step plus the column, so column 0 ends at 100 + 2 * 2 = 104 and column 5 at
    // 100 + 2 * (2 + 5) = 114.
    EXPECT_EQ(counts[0], 104);
    EXPECT_EQ(counts[7 * 8 + 5], 114) << "the buffer keeps what the shader wrote";
    const Image picture = Service<Graphics>().Read(*target);
    EXPECT_THAT(picture.Pixel({1, 6}), IsColor({1, 0, 0}));
    EXPECT_THAT(picture.Pixel({6, 1}), IsColor({0, 0, 1}));

    // New data replaces what the device has.
    buffer->SetData(std::as_bytes(std::span(start)));
    kernel.SetInt("Step", 0);
    ASSERT_TRUE(Service<Graphics>().Dispatch(kernel, {2, 2, 1}));
    // 100 + 0 + 3; had the earlier results stayed on the device, this would be 113.
    EXPECT_EQ(Counts(*buffer)[3], 103);
}

TEST_F(ComputeTest, TheDeviceCopyOfABufferGoesWithIt) {
    auto buffer = std::make_shared<ComputeBuffer>(256, 28);
    // An element of 28 bytes reads back as seven integers.
    EXPECT_EQ(Counts(*buffer), std::vector<int>(256 * 7)) << "a new one holds zeros";
    EXPECT_EQ(Service<Graphics>().Stats().bufferBytes, 256u * 28);
    buffer.reset();
    AddCamera();
    // The bytes are counted again after a frame has been drawn without the buffer.
    Capture();
    EXPECT_EQ(Service<Graphics>().Stats().bufferBytes, 0u);
}

TEST_F(ComputeTest, NothingRunsWithoutComputeOrWithABrokenShader) {
    const auto buffer = std::make_shared<ComputeBuffer>(64, sizeof(int));
    ComputeKernel broken(std::make_shared<ComputeShader>("broken", "void main() { nonsense; }"));
    broken.SetBuffer("Counts", buffer);
    EXPECT_FALSE(Service<Graphics>().Dispatch(broken, {1, 1, 1}));
    // The second attempt fails as well but adds no complaint.
    EXPECT_FALSE(Service<Graphics>().Dispatch(broken, {1, 1, 1}));
    const std::vector<std::string> complaints = TakeComplaints();
    ASSERT_EQ(complaints.size(), 1u) << "said once";
    EXPECT_THAT(complaints[0], testing::HasSubstr("broken: the compute shader does not compile"));

    ComputeKernel counter(std::make_shared<ComputeShader>("counter", std::string(kCounter)));
    counter.SetBuffer("Counts", buffer);
    Service<Graphics>().Detach();
    EXPECT_FALSE(Service<Graphics>().SupportsCompute());
    EXPECT_FALSE(Service<Graphics>().Dispatch(counter, {2, 2, 1}));
    Service<Graphics>().Attach();
    // No kernel ran and no data was set, so the buffer still reads as 64 zeros on the attached
    // device.
    EXPECT_EQ(Counts(*buffer), std::vector<int>(64));
}

TEST_F(ComputeTest, BuffersRefuseSizesThatDoNotFit) {
    EXPECT_THROW(ComputeBuffer(0, 4), std::invalid_argument);
    ComputeBuffer buffer(4, 4);
    // One byte short of the 4 * 4 that the buffer holds.
    const std::vector<std::byte> bytes(15);
    EXPECT_THROW(buffer.SetData(bytes), std::invalid_argument);
}

}  // namespace
}  // namespace engine
