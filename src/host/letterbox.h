// The game's screen keeps its size for the whole run. These say which size to take, and where it lies in a window.
#pragma once

#include "engine/render/bitmap.h"

namespace quillabo {

/// The screen size, among the shapes that the game is laid out for, that best fills a display.
glm::ivec2 ScreenSizeFor(glm::ivec2 display);

/// The largest area of the screen's shape, in the middle of a window.
PixelRect Letterbox(glm::ivec2 screen, glm::ivec2 window);

/// From fractions of the window, counted from its top left, to a screen point. The bars lie outside the screen.
Vec2 WindowToScreen(Vec2 fractions, glm::ivec2 screen, glm::ivec2 window);

}  // namespace quillabo
