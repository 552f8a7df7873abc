#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/gpu_slot.h"
#include "engine/render/texture.h"

namespace engine {

struct ResourceFile;

/// A compute shader in GLSL ES 3.10, without its `#version` line: it declares its own work group
/// size, its images (`layout(rgba8, binding = N) writeonly uniform highp image2D Name;`), its
/// storage blocks (`layout(std430, binding = N) buffer Name { ... };`) and its plain uniforms.
/// One that does not compile is logged, once, and then does nothing.
class ComputeShader {
public:
    static constexpr std::string_view kExtension = ".compute";
    static std::shared_ptr<ComputeShader> Load(ResourceFile& file);

    /// `name` stands for it in messages.
    ComputeShader(std::string name, std::string source)
        : _name(std::move(name)), _source(std::move(source)) {}

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }

private:
    friend class gl::Device;

    std::string _name;
    std::string _source;
    mutable gl::Slot _slot;
};

/// Memory on the graphics device that compute shaders read and write: `count` elements of `stride`
/// bytes. What is given to `SetData` reaches the device before the next dispatch that uses it;
/// what the shaders write stays there (`Graphics::Read` fetches it). The device's copy goes with
/// the buffer.
class ComputeBuffer {
public:
    /// Throws unless both are positive.
    ComputeBuffer(int count, int stride);

    int Count() const { return _count; }
    int Stride() const { return _stride; }
    std::size_t Bytes() const { return static_cast<std::size_t>(_count) * _stride; }

    /// Replaces the whole of it. Throws unless it has exactly `Bytes()`.
    void SetData(std::span<const std::byte> bytes);

private:
    friend class gl::Device;

    int _count;
    int _stride;
    mutable std::vector<std::byte> _pending;  ///< For the device, which has not had it yet.
    mutable gl::Slot _slot;
};

/// A compute shader with what it is given: the images that it writes, its buffers and its numbers,
/// all by the names that the shader declares. A value that it never gets is 0; a name that it does
/// not declare is ignored.
class ComputeKernel {
public:
    explicit ComputeKernel(std::shared_ptr<const ComputeShader> shader)
        : _shader(std::move(shader)) {}

    const std::shared_ptr<const ComputeShader>& GetShader() const { return _shader; }

    void SetTexture(std::string_view name, std::shared_ptr<const RenderTarget> target);
    void SetBuffer(std::string_view name, std::shared_ptr<const ComputeBuffer> buffer);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    /// A uniform takes as many of the components as it has.
    void SetVector(std::string_view name, Vec4 value);

    /// Lets go of the targets and buffers that it holds.
    void Clear();

private:
    friend class gl::Device;

    std::shared_ptr<const ComputeShader> _shader;
    std::map<std::string, std::shared_ptr<const RenderTarget>, std::less<>> _textures;
    std::map<std::string, std::shared_ptr<const ComputeBuffer>, std::less<>> _buffers;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, Vec4, std::less<>> _vectors;
};

}  // namespace engine
