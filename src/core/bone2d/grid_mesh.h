// Makes the geometry and the weights of a mesh display, so that rig files need list neither.
#pragma once

#include "core/bone2d/mesh_display.h"

namespace quillabo::Bone2D {

/// Spreads the frame over `area` in a grid. Vertices are numbered row by row from the bottom left.
void MakeGrid(MeshDisplay& mesh, const Rect& area, glm::ivec2 cells);
/// The vertices around such a grid, anticlockwise.
std::vector<int> GridHull(glm::ivec2 cells);
/// Binds the mesh on `display` to its `bones` as they stand: each vertex follows the bones nearest to it.
void BindToBones(MeshDisplay& mesh, const Object& display, const Object& rig);

}  // namespace quillabo::Bone2D
