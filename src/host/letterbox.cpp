/*
 * Works out the game's screen size and its place in a window. Both fits use the smaller of the two
 * zooms, so that the whole shape stays inside; pointer positions go back through the same
 * rectangle.
 */
#include "host/letterbox.h"

#include "engine/render/camera.h"

namespace quillabo {
namespace {

/// How far the backgrounds reach.
constexpr Vec2 largestScreen{852, 1664};

}  // namespace

glm::ivec2 ScreenSizeFor(glm::ivec2 display) {
    const Vec2 zoom = Vec2(display) / designScreen;
    // The side that limits the zoom keeps its design length and the other grows, up to the limit.
    // With a design of 768x1136, a display of 1920x1080 gives 2020x1136, cut to 852x1136.
    return glm::round(glm::min(Vec2(display) / std::min(zoom.x, zoom.y), largestScreen));
}

PixelRect Letterbox(glm::ivec2 screen, glm::ivec2 window) {
    const Vec2 zoom = Vec2(window) / Vec2(screen);
    // At least one pixel a side, because WindowToScreen divides by this size.
    const glm::ivec2 size = glm::max(glm::round(Vec2(screen) * std::min(zoom.x, zoom.y)), 1.0f);
    return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

Vec2 WindowToScreen(Vec2 fractions, glm::ivec2 screen, glm::ivec2 window) {
    const PixelRect area = Letterbox(screen, window);
    // Turned over, since the fractions count down from the top and screen points count up from the
    // bottom.
    const Vec2 pixel = Vec2(fractions.x, 1 - fractions.y) * Vec2(window);
    return (pixel - Vec2(area.x, area.y)) / Vec2(area.width, area.height) * Vec2(screen);
}

}  // namespace quillabo
