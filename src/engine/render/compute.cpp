/*
 * Checks compute shader sources as they load, and keeps what buffers and kernels are given in
 * plain memory for the device to take later; no graphics call is made here.
 */
#include "engine/render/compute.h"

#include <stdexcept>

#include "engine/assets/resource_store.h"

namespace engine {

// Both checks are plain text searches: `void main(` must be spelled with exactly that spacing, and
// a match inside a comment counts too.
std::shared_ptr<ComputeShader> ComputeShader::Load(ResourceFile& file) {
    if (file.bytes.find("void main(") == std::string::npos) {
        file.reader.Report(0, "a compute shader needs a 'void main()'");
    }
    if (file.bytes.find("local_size_x") == std::string::npos) {
        file.reader.Report(0,
                           "a compute shader needs its work group size, 'layout(local_size_x...'");
    }
    return std::make_shared<ComputeShader>(file.reader.File(), std::move(file.bytes));
}

ComputeBuffer::ComputeBuffer(int count, int stride) : _count(count), _stride(stride) {
    if (count <= 0 || stride <= 0) {
        throw std::invalid_argument(
            fmt::format("a compute buffer of {} elements of {} bytes", count, stride));
    }
}

// Data that the device has not taken yet is replaced, not queued, so of two calls before an upload
// the second wins.
void ComputeBuffer::SetData(std::span<const std::byte> bytes) {
    if (bytes.size() != Bytes()) {
        throw std::invalid_argument(
            fmt::format("{} bytes for a compute buffer of {}", bytes.size(), Bytes()));
    }
    _pending.assign(bytes.begin(), bytes.end());
}

void ComputeKernel::SetTexture(std::string_view name, std::shared_ptr<const RenderTarget> target) {
    _textures.insert_or_assign(std::string(name), std::move(target));
}

void ComputeKernel::SetBuffer(std::string_view name, std::shared_ptr<const ComputeBuffer> buffer) {
    _buffers.insert_or_assign(std::string(name), std::move(buffer));
}

void ComputeKernel::SetInt(std::string_view name, int value) {
    _ints.insert_or_assign(std::string(name), value);
}

void ComputeKernel::SetVector(std::string_view name, Vec4 value) {
    _vectors.insert_or_assign(std::string(name), value);
}

// Numbers set by `SetInt` and `SetVector` stay for the next use.
void ComputeKernel::Clear() {
    _textures.clear();
    _buffers.clear();
}

}  // namespace engine
