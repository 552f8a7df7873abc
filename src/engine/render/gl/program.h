#pragma once

#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/shader.h"

namespace engine::gl {

/// The texture units. Those from `kFirstMaterialUnit` on take a material's textures.
enum Unit { kMainUnit, kLightUnit, kMaskUnit, kFirstMaterialUnit };

/// One pass of a shader, with or without masking, compiled and linked.
class Program {
public:
    /// A uniform that the material supplies.
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
        int unit;  ///< For a sampler.
        bool repeats;
    };

    /// The locations of the uniforms that the engine supplies; -1 for those not in use.
    struct Given {
        GLint toView, time, pixelsPerUnit, texelSize, region, maskOutside;
    };

    /// Logs why when it fails.
    Program(const Shader& shader, int pass, bool masked);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsLinked() const { return _name != 0; }
    GLuint Name() const { return _name; }
    const Given& GivenUniforms() const { return _given; }
    const std::vector<Uniform>& MaterialUniforms() const { return _uniforms; }

private:
    void FindUniforms(const Shader& shader);

    GLuint _name = 0;
    Given _given{};
    std::vector<Uniform> _uniforms;
};

}  // namespace engine::gl
