#pragma once

#include <functional>
#include <map>

#include "engine/render/compute.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/graphics.h"

namespace engine::gl {

/// Which pictures of a texture the device holds.
enum class Held : std::uint8_t { Full = 1, Half = 2, Both = Full | Half };

constexpr Held operator|(Held one, Held other) {
    return static_cast<Held>(static_cast<std::uint8_t>(one) | static_cast<std::uint8_t>(other));
}

/// What the device holds for one texture or shader.
struct Resident {
    Resident() = default;
    Resident(const Resident&) = delete;
    Resident& operator=(const Resident&) = delete;
    ~Resident();

    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint buffer = 0;          ///< Of a compute buffer.
    GLuint computeProgram = 0;  ///< Of a compute shader, once it has linked.
    bool failed = false;        ///< A compute shader that does not compile, which has said so.
    std::map<std::string, std::pair<GLint, GLenum>, std::less<>> uniforms;  ///< Location, type.
    std::size_t bytes = 0;
    /// Of a picture from the store: its half-size copy comes when it is first shown small, and
    /// while it is never shown large the device holds only that.
    Held held = Held::Full;
    std::map<std::pair<int, bool>, Program> programs;  ///< By pass and masking.
    bool abandoned = false;                            ///< Its resource is gone.
    bool reloadable = false;      ///< A picture from the store, which can be decoded again.
    std::uint64_t lastDrawn = 0;  ///< The frame that last drew with it.
};

/// Pixels to draw on.
struct Surface {
    Surface(const RenderTarget& target)
        : target(&target), viewport{{}, target.Size()}, wholeSize(target.Size()) {}
    /// A part of the window.
    Surface(PixelRect viewport, Vec2i windowSize) : viewport(viewport), wholeSize(windowSize) {}

    const RenderTarget* target = nullptr;
    PixelRect viewport;
    Vec2i wholeSize;
};

/// How to draw a list.
struct Pass {
    Affine worldToView;
    int shaderPass = 0;
    bool replaces = false;  ///< Whatever the materials' blends are.
    const Texture* lightMap = nullptr;
    const Texture* maskMap = nullptr;
};

/// Draws lists with OpenGL, and owns what resources have on the graphics device.
class Device {
public:
    /// Throws if the current context is not good enough.
    Device();
    ~Device();

    void Clear(const Surface& surface, Color color);
    void Draw(const Surface& surface, const DrawList& list, const Pass& pass);
    /// The same in two steps, to draw a list's runs in stretches, on more than one surface:
    /// `Send` gives the device the list's vertices and indices, which `DrawRuns` then draws from
    /// until something else is sent.
    void Send(const DrawList& list);
    void DrawRuns(const Surface& surface, const DrawList& list, const Pass& pass,
                  std::size_t firstRun, std::size_t endRun);

    /// Its colours are premultiplied.
    Image Read(const RenderTarget& target);
    std::vector<std::byte> Read(const ComputeBuffer& buffer);

    /// Whether the context runs compute shaders.
    bool SupportsCompute() const { return _supportsCompute; }
    /// False if the shader does not compile.
    bool Dispatch(const ComputeKernel& kernel, Vec3i groups);

    /// Runs `action` just before the window is next drawn on, after those given before it.
    void BeforeWindow(std::function<void()> action) { _beforeWindow.push_back(std::move(action)); }
    /// Runs at once what waits for the window to be drawn on.
    void RunBeforeWindow();
    /// Lets the driver start on what has been drawn.
    void Flush();

    /// Frees the copies of resources that are gone, and starts counting draw calls anew.
    void BeginFrame();
    GraphicsStats Stats() const;
    void CountPixels(bool on) { _countsPixels = on; }
    /// Off, art shown at less than half its size gets no half-size copy that it lacks: a picture
    /// taken once, such as a save's thumbnail, shows the whole view small, and the copies would
    /// stay for the rest of the level, a quarter more of each of its pictures.
    void MakeHalfSizeCopies(bool on) { _makesHalfSizeCopies = on; }
    void CountCached(int renderers) { _frame.cachedRenderers += renderers; }
    /// Whether that pass of the shader compiles here.
    bool Compiles(const Shader& shader, int pass);
    /// Lets go of the store's pictures that no frame of the last `frames` drew, each of which comes
    /// back when it is drawn again, and of the targets that none drew into or from, which come
    /// back clear.
    void FreeIdle(int frames);

private:
    void FreeAbandoned();
    template <class Gone>
    void Free(Gone gone);
    Resident& Admit(Slot& slot);
    /// `shrinks`: it is about to be shown at less than half its size.
    Resident& Upload(const Texture& texture, bool shrinks = false);
    /// Whether the device holds a half-size copy of it.
    static bool HasCopy(const Texture& texture);
    void Allocate(const Texture& texture, Resident& resident, Held held);
    /// Makes the whole of the bound texture, of that size, transparent.
    void Blank(const Texture& texture, Vec2i size);
    GLuint FramebufferOf(const RenderTarget& target);
    const Program& ProgramFor(const Shader* shader, int pass, bool masked);
    /// Null if it does not compile.
    const Resident* ProgramFor(const ComputeShader& shader);
    /// Leaves it bound to the storage buffer target.
    GLuint BufferOf(const ComputeBuffer& buffer);

    void Select(const Surface& surface);
    void Confine(const Surface& surface, PixelRect area);
    void Bind(int unit, const Texture* texture, bool repeats = false, bool shrinks = false);
    void Apply(const DrawList& list, const DrawList::Run& run, const Pass& pass, bool shrinks);
    void SetUniforms(const Program& program, const Material& material);

    Shader _plainShader;
    Shader _untintedShader;  ///< The same for white vertices; cheaper on software rasterisers.
    Texture _white;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _colorBuffer = 0;  ///< Apart, since most frames need none.
    bool _sendsColors = true;
    GLuint _indexBuffer = 0;
    GLuint _repeatingSampler = 0;
    GLuint _shrinkingSampler = 0;
    std::vector<std::shared_ptr<Resident>> _residents;
    std::vector<std::uint16_t> _shortIndices;  ///< What the index buffer holds, if they are short.
    bool _holdsQuadPattern = false;  ///< They are the quads' pattern, which a crowd draws with.
    bool _sentShortIndices = false;  ///< The last list sent has short indices.
    bool _supportsCompute = false;
    std::vector<std::function<void()>> _beforeWindow;
    bool _countsPixels = false;
    bool _makesHalfSizeCopies = true;
    GraphicsStats _frame;
    std::uint64_t _frameNumber = 0;
    std::uint64_t _trimAt =
        0;  ///< The frame that gives back freed pages, a while after a level change.
};

}  // namespace engine::gl
