/*
 * Builds shaders from resource files and answers questions about them by plain text search in
 * their source.
 */
#include "engine/render/shader.h"

#include "engine/assets/resource_store.h"
#include "engine/object/log.h"

namespace engine {

std::shared_ptr<Shader> Shader::Load(ResourceFile& file) {
    // Without the entry point the problem is reported, and the shader is still built below.
    if (file.bytes.find("void main(") == std::string::npos) {
        file.reader.Report(0, "a shader needs a 'void main()'");
    }
    return std::make_shared<Shader>(file.reader.File(), std::move(file.bytes));
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    const std::string path = fmt::format("Shaders/{}", name);
    if (!Resources().Exists<Shader>(path)) {
        LogError("There is no shader named \"{}\".", name);
        return nullptr;
    }
    return Resources().Load<Shader>(path);
}

bool Shader::Repeats(std::string_view sampler) const {
    // The newline ends the name, so asking for "noise" does not match a line for "noise2".
    return _source.find(fmt::format("#pragma repeat {}\n", sampler)) != std::string::npos;
}

}  // namespace engine
