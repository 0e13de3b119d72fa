// Named values for a shader. A material is one; a renderer has another, whose values override its material's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace quillabo {

class Texture;

/// A property's name, hashed. Pass the name itself, or keep a `static constexpr PropertyId`.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name) m_hash = (m_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    constexpr bool operator==(const PropertyId&) const = default;

private:
    uint64_t m_hash = 0xcbf29ce484222325;
};

/// The properties that the engine itself reads or supplies.
namespace shader_property {
inline constexpr PropertyId mainTexture = "_MainTex";
inline constexpr PropertyId color = "_Color";
inline constexpr PropertyId blendSource = "_BlendSrc";
inline constexpr PropertyId blendDestination = "_BlendDst";
inline constexpr PropertyId time = "_Time";
inline constexpr PropertyId region = "_Region";
}  // namespace shader_property

class PropertyBlock {
public:
    struct Property {
        PropertyId id;
        Vec4 numbers{};
        std::shared_ptr<Texture> texture{};
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(PropertyId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetVector(PropertyId id, Vec4 value) { FindOrAdd(id).numbers = value; }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { FindOrAdd(id).texture = std::move(value); }

    /// A property that was never set reads as zero, white or no texture.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    const Property* Find(PropertyId id) const;
    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    void Clear() { m_properties.clear(); }

private:
    Property& FindOrAdd(PropertyId id);

    std::vector<Property> m_properties;
};

}  // namespace quillabo
