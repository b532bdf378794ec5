/*
 * Keeps shader properties in a short list searched by name, where each entry can hold both a
 * vector and a texture. Setters add a missing entry, while getters leave the list as it is and
 * fall back to zero or null.
 */
#include "engine/render/material.h"

namespace engine {

MaterialPtr Material::Lit(Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>();
    material->SetMainColor(color);
    if (texture) material->SetMainTexture(std::move(texture));
    return material;
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture, Blend blend) {
    // Starts as a lit material, so colour and texture are set in one place, and then turns the
    // light off.
    MaterialPtr material = Lit(color, std::move(texture));
    material->lit = false;
    material->blend = blend;
    return material;
}

MaterialPtr Material::WithShader(std::string shader) {
    auto material = std::make_shared<Material>();
    material->shader = std::move(shader);
    return material;
}

const Material::Property* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

Material::Property& Material::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(properties, name, &Property::name);
    if (found != properties.end()) return *found;
    // A new property starts at zero without a texture. The reference returned is good only until
    // the next addition, which may move the list; the setters use it at once.
    properties.push_back({std::string(name)});
    return properties.back();
}

void Material::SetColor(std::string_view name, Color value) { SetVector(name, value); }

void Material::SetVector(std::string_view name, Vec4 value) { FindOrAdd(name).value = value; }

void Material::SetTexture(std::string_view name, TexturePtr value) {
    // Leaves the vector value under the same name alone.
    FindOrAdd(name).texture = std::move(value);
}

Color Material::GetColor(std::string_view name) const { return GetVector(name); }

Vec4 Material::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->value : Vec4(0);
}

TexturePtr Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

}  // namespace engine
