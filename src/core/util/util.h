// A delayed call, and logging that prints only while the plug-in reports debug mode.
#pragma once

#include "engine/base/math.h"
#include "engine/routine/routine.h"

namespace quillabo::inline GameUtils::Util {

/// `Run(Util::DelayCall(0.5f, [this] { ... }))`. The action may be empty.
Routine DelayCall(float seconds, std::function<void()> action);

void Log(World& world, std::string_view message);
/// `color` is a name or a hex code, and is written as it stands.
void LogColor(World& world, std::string_view message, std::string_view color);
void LogColor(World& world, std::string_view message, Color color);
void LogError(World& world, std::string_view message);

}  // namespace quillabo::inline GameUtils::Util
