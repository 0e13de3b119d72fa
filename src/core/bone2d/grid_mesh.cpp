/*
 * Builds a grid of vertices and triangles, lists its hull, and ties its vertices to bones.
 * MakeGrid has to run before BindToBones, which works out one weight for each vertex already
 * there. Both append to the mesh's lists, so they expect these to start empty.
 */
#include "core/bone2d/grid_mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace quillabo::Bone2D {
namespace {

/// Not taken from the world matrices, since a rig may well start scaled to nothing.
Mat4 ToRig(const Object& object, const Object& rig) {
    // The recursion climbs the holders and ends here, so the object must be the rig or lie below
    // it.
    if (&object == &rig) return Mat4(1);
    Mat4 placed = glm::translate(ToRig(*object.holder(), rig), object.localPosition());
    return glm::scale(glm::rotate(placed, glm::radians(object.localAngle()), {0, 0, 1}), object.localScale());
}

BoneWeight WeightAt(Vec2 vertex, const std::vector<Vec2>& joints) {
    std::vector<std::pair<float, int>> pulls;
    for (int bone = 0; Vec2 joint : joints) {
        // By the fourth power of the distance: a bone rules its surroundings, and hands over smoothly.
        float squared = std::max(glm::dot(vertex - joint, vertex - joint), 1e-6f);
        // The floor of 1e-6 keeps a vertex that lies right on a joint from dividing by zero; its
        // pull is then about 1e12.
        pulls.emplace_back(1 / (squared * squared), bone++);
    }
    // Strongest first, so the entry at `most` is the strongest one left out. If that one equals
    // the first, the subtraction is skipped, as it would leave a total of zero.
    std::ranges::sort(pulls, std::greater());
    // A bone fades to nothing before it drops out of the nearest few, or the mesh would kink there.
    if (std::ssize(pulls) > BoneWeight::most && pulls[BoneWeight::most].first < pulls[0].first)
        for (int i = 0; i < BoneWeight::most; ++i) pulls[i].first -= pulls[BoneWeight::most].first;
    // With fewer bones than `most` this pads with zero pulls, which Skin passes over.
    pulls.resize(BoneWeight::most);

    float total = 0;
    for (auto [pull, bone] : pulls) total += pull;
    BoneWeight weight;
    for (int i = 0; i < BoneWeight::most; ++i) {
        weight.weight[i] = pulls[i].first / total;
        weight.boneIndex[i] = pulls[i].second;
    }
    return weight;
}

}  // namespace

void MakeGrid(MeshDisplay& mesh, const Rect& area, glm::ivec2 cells) {
    const int across = cells.x + 1;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            Vec2 uv = mesh.uvs.emplace_back(Vec2(column, row) / Vec2(cells));
            mesh.vertices.emplace_back(area.min() + uv * area.size(), 0);
            if (row == cells.y || column == cells.x) continue;
            int low = row * across + column, high = low + across;
            // Two triangles for each cell: with cells 2 by 1, the first has low 0 and high 3,
            // giving 0, 3, 4 and 4, 1, 0.
            mesh.triangles.insert(mesh.triangles.end(), {low, high, high + 1, high + 1, low + 1, low});
        }
    }
}

std::vector<int> GridHull(glm::ivec2 cells) {
    const int across = cells.x + 1;
    const std::pair<int, int> sides[] = {{cells.x, 1}, {cells.y, across}, {cells.x, -1}, {cells.y, -across}};
    std::vector<int> hull;
    // Each side leaves its last corner to the next, so none comes twice: cells 2 by 1 give 0, 1,
    // 2, 5, 4, 3.
    for (int vertex = 0; auto [steps, stride] : sides)
        for (int i = 0; i < steps; ++i, vertex += stride) hull.push_back(vertex);
    return hull;
}

void BindToBones(MeshDisplay& mesh, const Object& display, const Object& rig) {
    Mat4 displayToRig = ToRig(display, rig);
    std::vector<Vec2> joints;
    for (const Ref<Object>& bone : mesh.bones) {
        Mat4 boneToRig = ToRig(*bone, rig);
        // Such a matrix has no inverse, and the bind pose needs one.
        if (glm::determinant(boneToRig) == 0) throw Error("the bone {} is scaled to nothing", bone->name);
        mesh.bindposes.push_back({glm::inverse(boneToRig) * displayToRig});
        joints.emplace_back(boneToRig[3]);
    }
    for (Vec3 vertex : mesh.vertices) mesh.weights.push_back(WeightAt(TransformPoint(displayToRig, vertex), joints));
}

}  // namespace quillabo::Bone2D
