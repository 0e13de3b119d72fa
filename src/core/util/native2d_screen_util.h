// The size of the main camera's view, and nine points on it, in world units.
#pragma once

#include "engine/base/math.h"

namespace quillabo {

class World;

namespace Native2dScreenUtil {

// The view's size less the camera's position: the plain size only while the camera stands at the origin.
float GetScreenWidth(World& world);
float GetScreenHeight(World& world);

/// `side` runs from (-1, -1) at the bottom left to (1, 1) at the top right, wherever the camera stands.
Vec2 GetScreenPoint(World& world, Vec2 side);

// clang-format off
inline Vec2 GetScreenTopLeft(World& world)      { return GetScreenPoint(world, {-1,  1}); }
inline Vec2 GetScreenTopCenter(World& world)    { return GetScreenPoint(world, { 0,  1}); }
inline Vec2 GetScreenTopRight(World& world)     { return GetScreenPoint(world, { 1,  1}); }
inline Vec2 GetScreenMiddleLeft(World& world)   { return GetScreenPoint(world, {-1,  0}); }
inline Vec2 GetScreenCenter(World& world)       { return GetScreenPoint(world, { 0,  0}); }
inline Vec2 GetScreenMiddleRight(World& world)  { return GetScreenPoint(world, { 1,  0}); }
inline Vec2 GetScreenBottomLeft(World& world)   { return GetScreenPoint(world, {-1, -1}); }
inline Vec2 GetScreenBottomCenter(World& world) { return GetScreenPoint(world, { 0, -1}); }
inline Vec2 GetScreenBottomRight(World& world)  { return GetScreenPoint(world, { 1, -1}); }
// clang-format on

}  // namespace Native2dScreenUtil
}  // namespace quillabo
