#include "core/util/native2d_anchor.h"

#include "core/util/native2d_screen_util.h"
#include "core/util/transform_extensions.h"
#include "engine/canvas/rect_transform.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(Native2dAnchor);

void Native2dAnchor::Describe(Description& d) {
    d.Field("position", &Native2dAnchor::position);
    d.Field("updateAlways", &Native2dAnchor::updateAlways);
    d.Field("canvas", &Native2dAnchor::canvas);
}

void Native2dAnchor::Start() {
    Run(Settle());
}

// The camera or a parent may still be moved or resized in the first frame.
Routine Native2dAnchor::Settle() {
    SetPosition();
    co_await EndOfFrame();
    if (!updateAlways) SetPosition();
}

void Native2dAnchor::LateUpdate() {
    if (!updateAlways && !world().Get<Device>().isEditor()) return;
    canvas ? SetPositionByCanvas() : SetPosition();
}

/// None for a value that names no point: a script may have written any number into the field.
std::optional<Vec2> Native2dAnchor::side() const {
    static constexpr Vec2 sides[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    auto index = static_cast<size_t>(position);
    if (index >= std::size(sides)) return std::nullopt;
    return sides[index];
}

void Native2dAnchor::SetPosition() {
    float depth = object().localPosition().z;
    if (auto towards = side()) object().setPosition({Native2dScreenUtil::GetScreenPoint(world(), *towards), 0});
    SetLocalPositionZ(this, depth);
}

void Native2dAnchor::SetPositionByCanvas() {
    float depth = object().localPosition().z;
    if (auto towards = side(); towards && position != Position::CENTER)
        object().setPosition({*towards * canvas->sizeDelta() / 2.0f * canvas->object().localScale().x, 0});
    object().setLocalPosition({Vec2(object().localPosition() + canvas->position() / pixelsPerUnit), depth});
}

}  // namespace quillabo
