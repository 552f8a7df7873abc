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

    /// `name` stands for it in messages.
    Shader(std::string name, std::string source)
        : _name(std::move(name)), _source(std::move(source)) {}

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }

private:
    friend class gl::Device;

    std::string _name;
    std::string _source;
    mutable gl::Slot _slot;
};

}  // namespace engine
