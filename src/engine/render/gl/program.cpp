/*
 * Builds one OpenGL program from a shader's fragment source and records the uniforms to be set on
 * it. The constructor wraps that source between generated defines, a fixed prelude and an
 * epilogue, links it with the common vertex shader, and only then looks up uniforms, because
 * locations exist only after linking. Names in `kGivenNames` are kept apart from the rest, which
 * are listed for the material. A failed build leaves the program's name at zero.
 */
#include "engine/render/gl/program.h"

#include "engine/object/log.h"
#include "engine/render/light.h"

namespace engine::gl {

namespace {

// The tint leaves here multiplied by its alpha: pure red at alpha 0.5 becomes (0.5, 0, 0, 0.5).
// Only alpha is clamped, so colours above one pass through.
constexpr std::string_view kVertexSource = R"(#version 310 es
// The position and the texture's position come as one: each attribute costs a software
// rasteriser a fetch.
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 color;
uniform mat3x2 toView;
out vec2 uv, world, screenUv;
out vec4 tint;
void main() {
    vec2 view = toView * vec3(corner.xy, 1.0);
    gl_Position = vec4(view, 0.0, 1.0);
    uv = corner.zw;
    world = corner.xy;
    screenUv = view * 0.5 + 0.5;
    tint = vec4(color.rgb, 1.0) * clamp(color.a, 0.0, 1.0);
}
)";

// Lower precisions are slower on software rasterisers, which convert to and from them.
constexpr std::string_view kPrelude = R"(
precision highp float;
precision highp sampler2D;
in vec2 uv, world, screenUv;
in vec4 tint;
out vec4 result;
layout(binding = 0) uniform sampler2D mainTexture;
layout(binding = 1) uniform sampler2D lightMap;
layout(binding = 2) uniform sampler2D maskMap;
uniform float time, pixelsPerUnit, maskOutside;
uniform vec2 texelSize;
uniform vec4 region;
vec3 Light() { return texture(lightMap, screenUv).rgb * BRIGHTEST; }
vec4 Sample(vec2 at) {
    vec2 inside = step(region.xy, at) * step(at, region.zw);
    return textureLod(mainTexture, at, 0.0) * (inside.x * inside.y);
}
#define main Shade
#line 1
)";

// The prelude renamed the shader's own main to Shade, so this one can run it and then mask its
// result. Where the mask's alpha is 0.25, a `maskOutside` of 0 keeps 0.25 of the result, and 1
// keeps 0.75.
constexpr std::string_view kEpilogue = R"(
#undef main
void main() {
    Shade();
#if MASKED
    result *= abs(maskOutside - texture(maskMap, screenUv).a);
#endif
}
)";

constexpr std::array<std::string_view, 9> kGivenNames{"toView",      "time",     "pixelsPerUnit",
                                                      "texelSize",   "region",   "maskOutside",
                                                      "mainTexture", "lightMap", "maskMap"};

/// Gives the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    std::array<char, 1024> complaints{};
    glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
    glAttachShader(program, shader);
    // Once attached, the shader lives until the program is deleted.
    glDeleteShader(shader);
    return complaints.data();
}

}  // namespace

Program::Program(const Shader& shader, int pass, bool masked) : _name(glCreateProgram()) {
    std::string complaints = Attach(_name, GL_VERTEX_SHADER, kVertexSource);
    // MASKED must be 0 or 1 for the preprocessor, and BRIGHTEST needs its decimal point because
    // GLSL ES does not turn an int into a float.
    complaints += Attach(
        _name, GL_FRAGMENT_SHADER,
        fmt::format("#version 310 es\n#define PASS {}\n#define MASKED {:d}\n#define BRIGHTEST "
                    "{:.1f}{}{}{}",
                    pass, masked, Light2D::kBrightest, kPrelude, shader.Source(), kEpilogue));
    // A stage that failed to compile makes the link fail too, so one check covers both.
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) {
        FindUniforms(shader);
        return;
    }
    std::array<char, 1024> linkComplaints{};
    glGetProgramInfoLog(_name, linkComplaints.size(), nullptr, linkComplaints.data());
    LogError("{}: the shader does not compile: {}", shader.Name(),
             complaints.empty() ? linkComplaints.data() : complaints);
    // Zero makes `IsLinked` false, and the destructor's delete then does nothing.
    glDeleteProgram(std::exchange(_name, 0));
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::FindUniforms(const Shader& shader) {
    const auto locate = [this](const char* name) { return glGetUniformLocation(_name, name); };
    _given = {locate("toView"),    locate("time"),   locate("pixelsPerUnit"),
              locate("texelSize"), locate("region"), locate("maskOutside")};

    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0, nextUnit = kFirstMaterialUnit; i < count; ++i) {
        std::array<char, 128> name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, name.size(), nullptr, &elements, &type, name.data());
        if (std::ranges::find(kGivenNames, name.data()) == kGivenNames.end()) {
            // Samplers take units in the order the driver lists them: the first gets 3, the next
            // 4, whatever lies between.
            const int unit = type == GL_SAMPLER_2D ? nextUnit++ : 0;
            _uniforms.push_back(
                {name.data(), locate(name.data()), type, unit, shader.Repeats(name.data())});
        }
    }
}

}  // namespace engine::gl
