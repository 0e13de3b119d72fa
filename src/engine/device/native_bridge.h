// Calls into the native side of the app, and its answers back: `world.Get<NativeBridge>()`.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/system.h"

namespace quillabo {

class World;

using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string>;
using NativeArguments = std::span<const NativeValue>;
/// An object of the native side. It throws for a method that it does not have.
using NativeTarget = std::function<NativeValue(std::string_view method, NativeArguments arguments)>;

/// The game's hold on a native object. An empty one answers every call with nothing: false, 0 or an empty text.
class NativeObject {
public:
    NativeObject() = default;
    NativeObject(World& world, const NativeTarget& target) : world(&world), target(&target) {}

    explicit operator bool() const { return target != nullptr; }

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) const {
        const std::array<NativeValue, sizeof...(Args)> arguments{NativeValue(args)...};
        [[maybe_unused]] NativeValue result = Invoke(method, arguments);
        if constexpr (!std::is_void_v<Result>) return result.index() == 0 ? Result() : std::get<Result>(result);
    }

private:
    NativeValue Invoke(std::string_view method, NativeArguments arguments) const;

    World* world = nullptr;
    const NativeTarget* target = nullptr;
};

class NativeBridge final : public System {
public:
    /// The class whose field "currentActivity" holds the activity that runs the game.
    static constexpr std::string_view playerClass = "Player";

    explicit NativeBridge(World& world) : world(world) {}

    /// The object in a static field of a native class; empty if the native side has none.
    NativeObject Find(std::string_view className, std::string_view field) const;

    // ---- For the native side

    /// The names are kept as they are given: pass constants.
    void Publish(std::string_view className, std::string_view field, NativeTarget target);
    /// Sends a message with one text to the object of that name, at the start of the next frame.
    void Answer(std::string objectName, std::string method, std::string text = {});

    void Step(Phase phase) override;

private:
    struct Message {
        std::string objectName, method, text;
    };

    World& world;
    std::map<std::pair<std::string_view, std::string_view>, NativeTarget> targets;
    std::vector<Message> answers;
};

}  // namespace quillabo
