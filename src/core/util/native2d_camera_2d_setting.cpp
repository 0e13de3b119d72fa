/*
 * On waking, derives the camera's half height from the design's width and the shape of the screen.
 */
#include "core/util/native2d_camera_2d_setting.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(Native2dCamera2DSetting);

void Native2dCamera2DSetting::Describe(Description& d) {
    d.Field("designWidth", &Native2dCamera2DSetting::designWidth);
    d.Field("designHeight", &Native2dCamera2DSetting::designHeight);
    d.Field("fixType", &Native2dCamera2DSetting::fixType);
}

void Native2dCamera2DSetting::Awake() {
    if (fixType == FixType::FixHeight) return;
    Vec2 design(designWidth, designHeight), screen = world().screenSize();
    float designAspect = design.x / design.y, screenAspect = screen.x / screen.y;
    // The design's height cancels out: 768 wide on a screen of aspect 0.75 gives 768 / 0.75 / 2 =
    // 512 pixels, then divided into world units.
    Require<Camera>()->setOrthographicSize(designAspect / screenAspect * design.y / 2 / pixelsPerUnit);
}

}  // namespace quillabo
