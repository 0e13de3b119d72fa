/*
 * Slides its object left at two units a second, and logs whenever the overlap of its sprite with
 * the main camera's view begins or ends. `seen` starts false, so nothing is logged before the
 * sprite first comes into view.
 */
#include "core/devtools/display_icon.h"

#include "core/devtools/debug_console.h"
#include "core/util/math_util.h"
#include "core/util/transform_extensions.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(DisplayIcon);

void DisplayIcon::Update() {
    constexpr float speed = 2;
    SetLocalPositionXOffset(this, -speed * world().deltaTime());
    if (seen == InView()) return;
    seen = !seen;
    DebugConsole::Log(world(), seen ? "OnBecameVisible" : "OnBecameInvisible");
}

// A missing camera, or a missing or disabled renderer, counts as out of view.
bool DisplayIcon::InView() const {
    auto camera = Camera::Main(world());
    auto renderer = Get<SpriteRenderer>();
    if (!camera || !renderer || !renderer->enabled()) return false;
    Rect view = camera->viewRect(), picture = renderer->bounds();
    return MathUtil::Intersect(view, picture);
}

}  // namespace quillabo
