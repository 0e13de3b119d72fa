/*
 * Keeps properties in an unsorted list and compares hashed names one after another. Each id occurs
 * at most once, because properties are added through FindOrAdd alone.
 */
#include "engine/render/property_block.h"

#include <algorithm>

namespace quillabo {

Color PropertyBlock::GetColor(PropertyId id) const {
    const Property* property = Find(id);
    // White stands in only for a missing property. One that has just a texture is found, and its
    // zero numbers read as transparent black.
    const Vec4 numbers = property ? property->numbers : Vec4(1);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->numbers : Vec4(0);
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->texture : nullptr;
}

const PropertyBlock::Property* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(m_properties, id, &Property::id);
    return found == m_properties.end() ? nullptr : &*found;
}

// The reference lasts until the next addition, which may move the list.
PropertyBlock::Property& PropertyBlock::FindOrAdd(PropertyId id) {
    const auto found = std::ranges::find(m_properties, id, &Property::id);
    return found == m_properties.end() ? m_properties.emplace_back(Property{id}) : *found;
}

}  // namespace quillabo
