// The base of every component that draws. Renderers are drawn by sorting layer, then sorting order, then from far to
// near, then in the order of the hierarchy. All that one `Submit` draws stays together, in the order it was submitted.
#pragma once

#include "engine/render/material.h"
#include "engine/render/render_assets.h"
#include "engine/scene/component.h"

namespace quillabo {

class Batcher;
struct Brush;

/// From back to front.
enum class SortingLayer { Background, Default, Foreground, UI, Overlay };

class Renderer : public Component {
public:
    static void Describe(Description& d);

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    /// Values for this renderer alone, over those of its material.
    PropertyBlock propertyBlock;

    std::string_view sortingLayerName() const { return EnumName(sortingLayer); }
    void setSortingLayerName(std::string_view name);

    /// None draws as a plain sprite does. Changing it changes everything that shares it.
    const std::shared_ptr<Material>& sharedMaterial() const { return m_material; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    /// Its own material: the first call replaces the shared one with a copy.
    const std::shared_ptr<Material>& material();

    /// Called for each camera that sees its object's layer, while it is active and enabled, and only in frames that
    /// are drawn: so it may fill caches, but must not change anything that the game can see.
    virtual void Submit(Batcher& batcher) = 0;

protected:
    /// Its material and property block, with a tint.
    Brush brush(Color color = Color::white) const;

private:
    std::shared_ptr<Material> m_material;
    bool ownsMaterial = false;
};

}  // namespace quillabo
