/*
 * Keeps the material and sorting that drawing components share, and packs them into a brush for
 * the batcher.
 */
#include "engine/render/renderer.h"

#include "engine/render/batcher.h"

namespace quillabo {

void Renderer::Describe(Description& d) {
    d.Field("sortingLayer", &Renderer::sortingLayer);
    d.Field("sortingOrder", &Renderer::sortingOrder);
    d.Property("material", &Renderer::sharedMaterial, &Renderer::setSharedMaterial);
}

void Renderer::setSortingLayerName(std::string_view name) {
    sortingLayer = SortingLayer(ParseChoice(name, enumNames<SortingLayer>));
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    // Setting the private copy again keeps it private; any other material counts as shared, so
    // `material()` copies it first.
    ownsMaterial = ownsMaterial && material == m_material;
    m_material = std::move(material);
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!std::exchange(ownsMaterial, true))
        m_material = m_material ? m_material->Instantiate() : Material().Instantiate();
    return m_material;
}

Brush Renderer::brush(Color color) const {
    // Borrows both pointers: changing the material may leave the brush dangling.
    return {.material = m_material.get(), .properties = &propertyBlock, .color = color};
}

}  // namespace quillabo
