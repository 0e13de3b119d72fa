// A plain sheet over all of the scene's interface, for blocking presses or for a flash.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace quillabo {

class Image;
class World;

/// It becomes the last child of the object tagged "Canvas". Null in a scene that has none.
Ref<Image> AddScreenSheet(World& world, std::string name, Color color);

}  // namespace quillabo
