// Shows a mesh in the object's space, textured by the "_MainTex" of its property block or material.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace quillabo {

/// As a child element: <mesh vertices="0 0, 1 0, 0 1" uvs="0 0, 1 0, 0 1" triangles="0, 1, 2"/>
template <>
struct Value<std::shared_ptr<Mesh>> {
    static void Read(std::shared_ptr<Mesh>& mesh, const XmlNode& node, const ReadContext& context);
};

class MeshRenderer : public Renderer {
public:
    static void Describe(Description& d);

    std::shared_ptr<Mesh> mesh;

    void Submit(Batcher& batcher) override;
};

}  // namespace quillabo
