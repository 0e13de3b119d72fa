/*
 * Builds the triangles of a slot's picture and decides how much each bone moves each vertex.
 * `MakeGrid` lays the vertices out in the setup pose, and `WeighVertices` then measures their
 * distances to the bones there, so both must use the skeleton's pixels.
 */
#include "engine/skeleton/grid_mesh.h"

namespace quillabo {
namespace {

/// Two bones that stand one reach apart hand a vertex over exactly: their pulls add up to 1 all the way.
float Pull(const BoneData& bone, Vec2 point) {
    // The distance counts in reaches, so the pull fades over an ellipse: with a reach of 100 by 50
    // and no grip, 50 to the side or 25 up both give 0.5. Both radii must be above 0.
    return 1 - glm::smoothstep(bone.grip, 1.0f, glm::length((point - bone.at) / bone.reach));
}

std::optional<int> PullingAncestor(int bone, std::span<const BoneData> bones, std::span<const int> pulling) {
    for (int above = bones[bone].parent; above >= 0; above = bones[above].parent)
        if (std::ranges::count(pulling, above)) return above;
    return std::nullopt;
}

}  // namespace

Mesh MakeGrid(const Sprite& picture, glm::ivec2 cells, const Mat4& placement) {
    Mesh mesh;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            Vec2 point = picture.trimmed().min() + picture.trimmed().size() * Vec2(column, row) / Vec2(cells);
            mesh.vertices.push_back(TransformPoint(placement, Vec3(point, 0)));
            mesh.uvs.push_back(picture.UvAt(point));
            if (row == 0 || column == 0) continue;
            // With 2 cells across, a row has 3 vertices: at row 1, column 1, `here` is 4 and
            // `below` 1, which gives the triangles 0 1 4 and 4 3 0.
            int here = row * (cells.x + 1) + column, below = here - cells.x - 1;
            mesh.triangles.insert(mesh.triangles.end(), {below - 1, below, here, here, here - 1, below - 1});
        }
    }
    return mesh;
}

std::vector<Attachment::Weight> WeighVertices(const Mesh& mesh, std::span<const BoneData> bones,
                                              std::span<const int> pulling, int holder) {
    std::vector<Attachment::Weight> weights;
    std::vector<float> shares;
    for (int vertex = 0; vertex < std::ssize(mesh.vertices); ++vertex) {
        shares.assign(bones.size(), 0);
        shares[holder] = 1;
        for (int bone : pulling) {
            float pull = Pull(bones[bone], mesh.vertices[vertex]);
            shares[bone] += pull;
            // What a bone gains its nearest pulling ancestor loses, which keeps the sum at 1. With
            // an arm pulling 1 and its hand 0.6, the hand gets 0.6, the arm 0.4 and the holder 0.
            shares[PullingAncestor(bone, bones, pulling).value_or(holder)] -= pull;
        }
        for (int bone = 0; bone < std::ssize(bones); ++bone)
            if (shares[bone] != 0) weights.push_back({vertex, bone, shares[bone]});
    }
    return weights;
}

}  // namespace quillabo
