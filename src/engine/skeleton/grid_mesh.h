// Cuts a picture into a grid and ties each vertex to the bones near it, so that nobody paints weights by hand.
#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace quillabo {

/// `placement` takes the picture's pixels to the skeleton's.
Mesh MakeGrid(const Sprite& picture, glm::ivec2 cells, const Mat4& placement);

/// Every vertex goes with `holder`, and each bone in `pulling` adds its own movement to that. So a bone at rest never
/// weakens another, and one mesh can have bones for a poke and for a pull in the same place.
std::vector<Attachment::Weight> WeighVertices(const Mesh& mesh, std::span<const BoneData> bones,
                                              std::span<const int> pulling, int holder);

}  // namespace quillabo
