// Cuts a picture into a grid and ties each vertex to the bones near it, so that nobody paints weights by hand.
#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace quillabo {

/// `placement` takes the picture's pixels to the skeleton's.
Mesh MakeGrid(const Sprite& picture, glm::ivec2 cells, const Mat4& placement);

/// What the bones in `pulling` leave of a vertex goes to `holder`; where they claim more than all of it, they share.
std::vector<Attachment::Weight> WeighVertices(const Mesh& mesh, std::span<const BoneData> bones,
                                              std::span<const int> pulling, int holder);

}  // namespace quillabo
