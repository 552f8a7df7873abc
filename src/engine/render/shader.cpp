#include "engine/render/shader.h"

#include "engine/assets/resource_store.h"

namespace engine {

std::shared_ptr<Shader> Shader::Load(ResourceFile& file) {
    if (file.bytes.find("void main(") == std::string::npos) {
        file.reader.Report(0, "a shader needs a 'void main()'");
    }
    return std::make_shared<Shader>(file.reader.File(), std::move(file.bytes));
}

bool Shader::Repeats(std::string_view sampler) const {
    return _source.find(fmt::format("#pragma repeat {}\n", sampler)) != std::string::npos;
}

}  // namespace engine
