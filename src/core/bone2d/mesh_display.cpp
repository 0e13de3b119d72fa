/*
 * Parses bone weights and bind poses, and shapes a mesh display. Shape starts from the plain
 * vertices, lets control objects replace them, and then has the bones bend the result; UpdateMesh
 * copies the hull of that shape into a collider.
 */
#include "core/bone2d/mesh_display.h"

#include "engine/physics/collider.h"

namespace quillabo {

Bone2D::BoneWeight Value<Bone2D::BoneWeight>::Parse(std::string_view text, const ReadContext&) {
    Bone2D::BoneWeight result;
    auto words = Words(text);
    // Fewer than five pairs are fine: the rest keep a weight of zero.
    if (words.size() % 2 != 0 || words.size() > 2 * result.most) throw Error("should be up to five bones and weights");
    for (size_t i = 0; i < words.size() / 2; ++i) {
        result.boneIndex[i] = ParseInt(words[2 * i]);
        result.weight[i] = ParseFloat(words[2 * i + 1]);
    }
    return result;
}

Bone2D::BindPose Value<Bone2D::BindPose>::Parse(std::string_view text, const ReadContext&) {
    auto n = ParseFloats(text);
    if (n.size() != 6) throw Error("should be six numbers");
    // The four groups are columns, so "1 0 0 1 20 5" moves by 20 and 5 without turning.
    return {Mat4({n[0], n[1], 0, 0}, {n[2], n[3], 0, 0}, {0, 0, 1, 0}, {n[4], n[5], 0, 1})};
}

}  // namespace quillabo

namespace quillabo::Bone2D {

void MeshDisplay::Reshape(const std::vector<Vec3>& points) {
    vertices = points;
    // Divides by the scale that Shape multiplies by, so the points come back unchanged.
    for (size_t i = 0; i < std::min(points.size(), vertControlTrans.size()); ++i)
        if (vertControlTrans[i]) vertControlTrans[i]->setLocalPosition(points[i] / ControlScale());
}

void MeshDisplay::UpdateMesh() {
    // Without a frame, mesh() would hand back a shape that was not brought up to date.
    if (edges.empty() || !frame()) return;
    const std::vector<Vec3>& shaped = mesh().vertices;
    std::vector<Vec2>& points = host().GetOrAdd<PolygonCollider>()->points;
    points.resize(edges.size());
    for (size_t i = 0; i < edges.size(); ++i) points[i] = shaped.at(edges[i]);
}

void MeshDisplay::Shape(Mesh& mesh) {
    mesh.vertices = vertices;
    for (size_t i = 0; i < std::min(vertices.size(), vertControlTrans.size()); ++i)
        if (vertControlTrans[i]) mesh.vertices[i] = vertControlTrans[i]->localPosition() * ControlScale();
    if (!weights.empty() && !bones.empty()) Skin(mesh.vertices);

    mesh.uvs.resize(uvs.size());
    std::ranges::transform(uvs, mesh.uvs.begin(), [&](Vec2 uv) { return frame()->Uv(uv); });
    mesh.triangles = triangles;
}

void MeshDisplay::Skin(std::vector<Vec3>& points) {
    m_BoneMatrices.resize(bones.size());
    // An empty bone reference uses the display's own matrix, so its vertices stay unbent.
    for (size_t i = 0; i < bones.size(); ++i)
        m_BoneMatrices[i] = bones[i] ? bones[i]->localToWorld() * bindposes.at(i).matrix : host().localToWorld();

    // Points beyond the end of the weights are left unskinned.
    for (size_t i = 0; i < std::min(points.size(), weights.size()); ++i) {
        Vec3 inWorld{0};
        // The shares are not normalised here; a sum other than 1 would pull the point towards or
        // away from the world's origin.
        for (int k = 0; k < BoneWeight::most; ++k)
            if (float share = weights[i].weight[k]; share != 0)
                inWorld += share * TransformPoint(m_BoneMatrices.at(weights[i].boneIndex[k]), points[i]);
        points[i] = host().ToLocal(inWorld);
    }
}

}  // namespace quillabo::Bone2D
