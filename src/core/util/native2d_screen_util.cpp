/*
 * Asks for the main camera at each call, so nothing is cached between frames.
 */
#include "core/util/native2d_screen_util.h"

#include "engine/render/camera.h"

namespace quillabo::Native2dScreenUtil {

float GetScreenWidth(World& world) {
    auto camera = Camera::Main(world);
    return camera->viewSize().x - camera->position().x;
}

float GetScreenHeight(World& world) {
    auto camera = Camera::Main(world);
    return camera->viewSize().y - camera->position().y;
}

Vec2 GetScreenPoint(World& world, Vec2 side) {
    auto camera = Camera::Main(world);
    // With the camera at (2, 0) and a view of 10 by 6, side (1, 1) gives (7, 3).
    return Vec2(camera->position()) + side * camera->viewSize() / 2.0f;
}

}  // namespace quillabo::Native2dScreenUtil
