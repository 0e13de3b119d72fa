// A multicast callback. Listeners have an owner and die with it, may be added and removed while the event is being
// raised, and cannot stop one another by throwing. A scene file can bind methods to an event by name.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/entity.h"
#include "engine/scene/message.h"

namespace quillabo {

/// One call that a scene file has bound to an event: "path:Method" or "path:Method(literal)".
struct Binding {
    Ref<Object> target;
    std::string method;
    std::optional<std::string> literal;
};

/// Names a listener, to remove it later. Dropping it leaves the listener in place.
class Listener {
public:
    struct State {
        Owner owner;
    };

    Listener() = default;
    explicit Listener(std::weak_ptr<State> state) : state(std::move(state)) {}

    void Remove() const {
        if (auto live = state.lock()) live->owner = nullptr;
    }

private:
    std::weak_ptr<State> state;
};

/// Removes its listener when it goes out of scope: the way for a routine to listen with its locals captured.
class ScopedListener {
public:
    ScopedListener() = default;
    ScopedListener(Listener listener) : listener(std::move(listener)) {}
    ScopedListener(ScopedListener&&) = default;
    ScopedListener& operator=(ScopedListener&& other) noexcept {
        listener.Remove();
        listener = std::move(other.listener);
        return *this;
    }
    ~ScopedListener() { listener.Remove(); }

private:
    Listener listener;
};

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    void Remove(const Owner& owner);
    /// Removes every listener that code has added. What the scene has bound stays.
    void Clear();
    bool empty() const;

    std::vector<Binding> bindings;

protected:
    Listener Attach(std::shared_ptr<Listener::State> listener);
    void Deliver(Argument first, FunctionRef<void(Listener::State&)> call);

private:
    std::vector<std::shared_ptr<Listener::State>> listeners;
    int raising = 0;
};

template <class... Args>
class Event : public EventBase {
public:
    /// The callback takes the event's arguments, or none.
    template <class F>
    Listener Add(Owner owner, F callback) {
        if constexpr (std::is_invocable_v<F&, const Args&...>) {
            return Attach(std::make_shared<Entry>(Listener::State{owner}, std::move(callback)));
        } else {
            return Add(owner, [callback = std::move(callback)](const Args&...) mutable { callback(); });
        }
    }

    /// `drag->OnDragAction.Add(this, &Zone::OnDragAction)`
    template <class T, class C, class... Params>
    Listener Add(T* owner, void (C::*method)(Params...)) {
        return Add(Owner(owner), [owner, method](Params... params) { (owner->*method)(params...); });
    }

    /// Calls what the scene has bound (with the first argument), then the listeners in the order of adding.
    void Raise(const Args&... args) {
        Deliver(First(args...), [&](Listener::State& entry) { static_cast<Entry&>(entry).callback(args...); });
    }

private:
    struct Entry : Listener::State {
        std::function<void(const Args&...)> callback;
    };

    static Argument First() { return {}; }
    static Argument First(const auto& first, const auto&...) { return first; }
};

}  // namespace quillabo
