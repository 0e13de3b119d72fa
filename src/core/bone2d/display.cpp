/*
 * Holds the steps that displays share: taking a frame with its material, working out the vertex
 * colour, and shaping the mesh just before it is drawn.
 */
#include "core/bone2d/display.h"

#include "engine/render/batcher.h"
#include "engine/scene/object.h"

namespace quillabo::Bone2D {

void Display::setFrame(FramePtr frame) {
    if (!frame || frame == m_Frame) return;
    m_Frame = std::move(frame);
    if (m_Frame->material) UseMaterial(m_Frame->material);
}

Color Display::VertexColor(Color color) const {
    color = color * (1 + 2 * Clamp01(brightness));
    // The alpha multiplied in is the brightened one: at brightness 0.5, alpha 0.4 becomes 0.8, and
    // the doubled colour is scaled by 0.8.
    return preMultiplyAlpha ? (color * color.a).WithAlpha(color.a) : color;
}

const Mesh& Display::mesh() {
    if (m_Frame) Shape(m_mesh);
    return m_mesh;
}

void Display::Draw(Batcher& batcher, Brush brush) {
    // A mask does its work where it is transparent; nothing else does.
    Blend blend = brush.material ? brush.material->blend() : Blend();
    if (!m_Frame || (brush.color.a <= 0 && blend.destination == BlendFactor::OneMinusSrcAlpha)) return;
    brush.texture = m_Frame->texture.get();
    brush.color = VertexColor(brush.color);
    batcher.DrawMesh(mesh(), host().localToWorld(), brush);
}

}  // namespace quillabo::Bone2D
