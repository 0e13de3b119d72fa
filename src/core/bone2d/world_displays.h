// The displays of a rig in the world: the quad SpriteFrame and the skinned SpriteMesh.
#pragma once

#include "core/bone2d/mesh_display.h"
#include "core/bone2d/quad_display.h"
#include "engine/render/batcher.h"
#include "engine/render/renderer.h"

namespace quillabo::Bone2D {

template <class Form>
class InWorld : public Renderer, public Form {
public:
    static void Describe(Description& d) {
        // The frame comes first, since it brings a material that the renderer's own replaces.
        Form::template DescribeOn<InWorld>(d);
        Renderer::Describe(d);
        d.Property("color", &InWorld::color, &InWorld::setColor);
    }

    InWorld() : Form(1 / pixelsPerUnit) {}

    Color color() const { return m_Color; }
    void setColor(Color color) { m_Color = color; }

    void Submit(Batcher& batcher) override { Form::Draw(batcher, brush(m_Color)); }

private:
    Object& host() const override { return object(); }
    void UseMaterial(std::shared_ptr<Material> material) override { setSharedMaterial(std::move(material)); }

    Color m_Color;
};

class SpriteFrame : public InWorld<QuadDisplay> {};

class SpriteMesh : public InWorld<MeshDisplay> {
    void OnEnable() override { UpdateMesh(); }
};

}  // namespace quillabo::Bone2D
