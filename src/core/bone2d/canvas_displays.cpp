#include "core/bone2d/canvas_displays.h"

namespace quillabo::Bone2D {

// Registers both canvas displays as components, each under its class name.
QUILLABO_COMPONENT(UIFrame, "UIFrame");
QUILLABO_COMPONENT(UIMesh, "UIMesh");

}  // namespace quillabo::Bone2D
