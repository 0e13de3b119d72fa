/*
 * Reads a mesh from XML into a new object and, on Submit, hands it to the batcher with its
 * object's transform and brush.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/xml.h"
#include "engine/render/batcher.h"

namespace quillabo {

QUILLABO_COMPONENT(MeshRenderer);

void Value<std::shared_ptr<Mesh>>::Read(std::shared_ptr<Mesh>& mesh, const XmlNode& node, const ReadContext& context) {
    mesh = std::make_shared<Mesh>();
    Description::Of<Mesh>().Read(mesh.get(), node, context);
    // Runs after all fields are read, because the arrays are judged against each other.
    node.Blame({}, [&] { mesh->Check(); });
}

void MeshRenderer::Describe(Description& d) {
    Renderer::Describe(d);
    d.Field("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::Submit(Batcher& batcher) {
    if (mesh) batcher.DrawMesh(*mesh, object().localToWorld(), brush());
}

}  // namespace quillabo
