// Real drawing without a window or a display, for tests and for the test player's pictures.
#pragma once

#include <memory>

#include "engine/render/graphics.h"

namespace quillabo {

/// It can draw into render textures only. Throws when the machine has no OpenGL ES 3.
std::unique_ptr<Graphics> CreateOffscreenGraphics();

}  // namespace quillabo
