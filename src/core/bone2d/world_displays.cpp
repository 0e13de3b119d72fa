/*
 * Registers the world displays, whose code is in the header.
 */
#include "core/bone2d/world_displays.h"

namespace quillabo::Bone2D {

QUILLABO_COMPONENT(SpriteFrame, "SpriteFrame");
QUILLABO_COMPONENT(SpriteMesh, "SpriteMesh");

}  // namespace quillabo::Bone2D
