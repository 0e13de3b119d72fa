// A display whose frame is spread over triangles, which bones bend and control objects pull at.
#pragma once

#include <array>

#include "core/bone2d/display.h"

namespace quillabo::Bone2D {

/// How much one vertex follows each of up to five bones.
struct BoneWeight {
    static constexpr int most = 5;
    std::array<int, most> boneIndex{};
    std::array<float, most> weight{};
};

/// From the display's space to a bone's, in the setup pose.
struct BindPose {
    Mat4 matrix{1};
};

}  // namespace quillabo::Bone2D

namespace quillabo {

/// "bone weight bone weight ..."
template <>
struct Value<Bone2D::BoneWeight> {
    static Bone2D::BoneWeight Parse(std::string_view text, const ReadContext&);
};

/// The x axis, the y axis and the origin: six numbers.
template <>
struct Value<Bone2D::BindPose> {
    static Bone2D::BindPose Parse(std::string_view text, const ReadContext&);
};

}  // namespace quillabo

namespace quillabo::Bone2D {

class MeshDisplay : public Display {
public:
    std::vector<Vec3> vertices;
    /// In fractions of the frame.
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    /// The vertices along its hull. With any, it keeps a polygon collider in that shape.
    std::vector<int> edges;
    std::vector<BoneWeight> weights;
    std::vector<Ref<Object>> bones;
    std::vector<BindPose> bindposes;
    /// One object for each vertex, which takes its local position.
    std::vector<Ref<Object>> vertControlTrans;

    /// Puts the vertices and their control objects there.
    void Reshape(const std::vector<Vec3>& points);
    /// Brings the collider up to date.
    void UpdateMesh();

protected:
    using Display::Display;
    ~MeshDisplay() = default;

    template <class Host>
    static void DescribeOn(Description& d) {
        Display::DescribeOn<Host>(d);
        d.Field("vertices", On<Host>(&MeshDisplay::vertices));
        d.Field("uvs", On<Host>(&MeshDisplay::uvs));
        d.Field("triangles", On<Host>(&MeshDisplay::triangles));
        d.Field("edges", On<Host>(&MeshDisplay::edges));
        d.Field("weights", On<Host>(&MeshDisplay::weights));
        d.Field("bones", On<Host>(&MeshDisplay::bones));
        d.Field("bindposes", On<Host>(&MeshDisplay::bindposes));
        d.Field("vertControlTrans", On<Host>(&MeshDisplay::vertControlTrans));
    }

private:
    void Shape(Mesh& mesh) override;
    void Skin(std::vector<Vec3>& points);
    /// The control objects of a mesh without bones move in world units, on a canvas too.
    float ControlScale() const { return weights.empty() ? unitsPerPixel * pixelsPerUnit : 1; }

    std::vector<Mat4> m_BoneMatrices;
};

}  // namespace quillabo::Bone2D
