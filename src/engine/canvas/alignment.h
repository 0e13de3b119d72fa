// Where content sits in a rectangle that is larger than it.
#pragma once

#include "engine/base/math.h"

namespace quillabo {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that goes to the left of the content, and above it.
inline Vec2 SpareRoomBefore(Alignment alignment) {
    return Vec2(static_cast<int>(alignment) % 3, static_cast<int>(alignment) / 3) / 2.0f;
}

}  // namespace quillabo
