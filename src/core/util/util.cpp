/*
 * Writes messages to the world's log, at the info or error level, only while the plug-in reports
 * debug mode, and wraps a callback in a routine that waits first.
 */
#include "core/util/util.h"

#include "bridge/plugin/plugin_manager.h"
#include "engine/render/bitmap.h"
#include "engine/scene/world.h"

namespace quillabo::inline GameUtils::Util {
namespace {

bool Debugging(World& world) {
    return PluginManager::Instance(world).adsPlugin().getDebugMode();
}

}  // namespace

Routine DelayCall(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    // An empty std::function would throw if it were called, hence the test.
    if (action) action();
}

void Log(World& world, std::string_view message) {
    if (Debugging(world)) world.log().Write(LogKind::Info, message);
}

void LogColor(World& world, std::string_view message, std::string_view color) {
    Log(world, fmt::format("<color={}>{}</color>", color, message));
}

void LogColor(World& world, std::string_view message, Color color) {
    auto [r, g, b, a] = Pixel::From(color);
    // Channels 255, 216, 77, 255 become #FFD84DFF, alpha last.
    LogColor(world, message, fmt::format("#{:02X}{:02X}{:02X}{:02X}", r, g, b, a));
}

void LogError(World& world, std::string_view message) {
    if (Debugging(world)) world.log().Write(LogKind::Error, message);
}

}  // namespace quillabo::inline GameUtils::Util
