#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/gpu_slot.h"

namespace engine {

struct ResourceFile;

/// A fragment shader in GLSL ES 3.10; docs/content.md lists what it is given. The plain one is
///
///     void main() { result = texture(mainTexture, uv) * tint; }
///
/// All of those colours are premultiplied. One that does not compile is logged, once, and the plain
/// one stands in for it.
class Shader {
public:
    static constexpr std::string_view kExtension = ".shader";
    static std::shared_ptr<Shader> Load(ResourceFile& file);

    /// The one that the store keeps as "Shaders/<name>", for code that names its own shader; null,
    /// and logged, if there is none.
    static std::shared_ptr<const Shader> Find(std::string_view name);

    /// `name` stands for it in messages.
    Shader(std::string name, std::string source)
        : _name(std::move(name)),
          _source(std::move(source)),
          _lit(_source.find("Light()") != std::string::npos) {}

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }

    /// Whether it asks for the light at its pixel, which cameras then work out.
    bool IsLit() const { return _lit; }

    /// Whether it says `#pragma repeat <sampler>`, so that the texture there wraps around.
    bool Repeats(std::string_view sampler) const;

private:
    friend class gl::Device;

    std::string _name;
    std::string _source;
    bool _lit;
    mutable gl::Slot _slot;
};

}  // namespace engine
