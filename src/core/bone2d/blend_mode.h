// How a slot's pictures combine with what lies behind them.
#pragma once

#include <string_view>

#include "engine/render/blend.h"

namespace quillabo::Bone2D {

enum class BlendMode { Normal, Add, Erase, Multiply, Screen, Mask, Below, None };

/// "add" (or "additive"), "erase", "multiply", "screen", "mask", "below" or "none"; anything else is Normal.
BlendMode BlendModeNamed(std::string_view name);
Blend BlendFactors(BlendMode mode, bool premultiplied);

}  // namespace quillabo::Bone2D
