/*
 * Keeps the blend factors as floats among the material's other properties, so setting those
 * properties directly changes the blend too. Reading them back checks their range.
 */
#include "engine/render/material.h"

namespace quillabo {
namespace {

BlendFactor ToFactor(const PropertyBlock::Property* property, BlendFactor fallback) {
    constexpr auto last = static_cast<float>(BlendFactor::OneMinusSrcAlpha);
    // The upper end is included and fractions are cut off afterwards. A missing property, a
    // negative value or NaN gives the fallback.
    const bool valid = property && property->numbers.x >= 0 && property->numbers.x <= last;
    return valid ? static_cast<BlendFactor>(static_cast<int>(property->numbers.x)) : fallback;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : m_shader(std::move(shader)), m_name(std::move(name)) {
    setBlend({});
    if (m_shader) {
        for (const Shader::Uniform& uniform : m_shader->uniforms()) SetVector(uniform.id, uniform.initial);
    }
}

std::shared_ptr<Material> Material::Instantiate() const {
    // The properties are copied but the shader is shared. An instance of an instance gets the
    // suffix twice.
    auto copy = std::make_shared<Material>(*this);
    copy->m_name += " (Instance)";
    return copy;
}

Blend Material::blend() const {
    const Blend normal;
    return {ToFactor(Find(shader_property::blendSource), normal.source),
            ToFactor(Find(shader_property::blendDestination), normal.destination)};
}

void Material::setBlend(Blend blend) {
    SetFloat(shader_property::blendSource, static_cast<float>(blend.source));
    SetFloat(shader_property::blendDestination, static_cast<float>(blend.destination));
}

}  // namespace quillabo
