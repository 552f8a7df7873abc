/*
 * Loads materials from YAML and holds their uniform values by name. Numbers and colours share one
 * map of four-component vectors, so the float and colour accessors are views of the same entry,
 * while textures have a map of their own. Loading goes through the same setters as later changes,
 * and what is wrong in a file is reported at its node through the reader.
 */
#include "engine/render/material.h"

#include "engine/assets/asset.h"
#include "engine/object/types/codecs.h"

namespace engine {

namespace {

Vec4 AsVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// A number, a list of up to four, or a colour.
Vec4 ReadValue(Reader& reader, const Node& node) {
    Vec4 value;
    // A colour is a single text like a number, so its mark has to be looked for before the test
    // for a list.
    if (node.text.starts_with('#')) {
        Color color;
        reader.Read(node, color);
        value = AsVector(color);
    } else if (!node.IsList()) {
        reader.Read(node, value.x);
    } else if (node.items.size() > Vec4::length()) {
        reader.Error(node, "a value has at most four numbers");
    } else {
        for (int i = 0; i < std::ssize(node.items); ++i) {
            reader.Read(node.items[i], value[i]);
        }
    }
    return value;
}

template <class Map, class Value>
void Assign(Map& map, std::string_view name, Value value) {
    // Looked up by view first, so that setting a known name again builds no string for the key.
    if (const auto found = map.find(name); found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(name, std::move(value));
    }
}

}  // namespace

void DescribeEnum(Enum<Blend>& type) {
    type.Sequence({"Alpha", "Additive", "Multiply", "Replace"});
}

std::shared_ptr<Material> Material::Load(ResourceFile& file) {
    Reader& reader = file.reader;
    const Node root = file.ParseYaml();
    reader.ExpectMap(root, {"shader", "blend", "margin", "resolution", "values", "textures"});

    Asset<Shader> shader;
    reader.ReadOptional(root, "shader", shader);
    auto material = std::make_shared<Material>(shader.Get());
    reader.ReadOptional(root, "blend", material->_blend);
    reader.ReadOptional(root, "margin", material->_margin);
    if (const Node* resolution = root.Find("resolution")) {
        float share = 1.0f;
        const bool read = reader.Read(*resolution, share);
        // Checked here because `SetResolution` would clamp in silence: 0.05 lies below 1/16 and is
        // an error in a file, where a call would turn it into 0.0625.
        if (read && share >= kCoarsest && share <= 1.0f) {
            material->SetResolution(share);
        } else if (read) {
            reader.Error(*resolution,
                         "the resolution is a share of the picture's sides, from {} to 1",
                         kCoarsest);
        }
    }
    if (const Node* values = root.Find("values"); values && reader.ExpectMap(*values)) {
        for (const Node& entry : values->items) {
            // Colours and lists are stored alike, so the material no longer knows which of them
            // the file had.
            material->SetVector(entry.key, ReadValue(reader, entry));
        }
    }
    std::map<std::string, Asset<Texture>> textures;
    reader.ReadOptional(root, "textures", textures);
    for (const auto& [name, texture] : textures) {
        material->SetTexture(name, texture.Get());
    }
    return material;
}

bool Material::Has(std::string_view name) const {
    return _vectors.contains(name) || _textures.contains(name);
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = _vectors.find(name);
    // A name that was never set reads as zeros; `Has` tells that apart from a value set to 0.
    return found == _vectors.end() ? Vec4() : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    Assign(_vectors, name, value);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, AsVector(value));
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    // Null does not prove that the name is absent, since a null texture can be stored as well.
    return found == _textures.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Assign(_textures, name, std::move(texture));
}

}  // namespace engine
