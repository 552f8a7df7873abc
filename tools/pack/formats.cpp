#include "pack/formats.h"

#include "engine/assets/template.h"

namespace pack {
namespace {

template <class T>
Format FormatOf() {
    return {T::kExtension, [](std::string_view path) { engine::Resources().Load<T>(path); }};
}

}  // namespace

std::vector<Format> Formats() {
    return {
        FormatOf<engine::Template>(),
    };
}

std::vector<Builder> Builders() {
    return {};
}

}  // namespace pack
