#include "engine/scene/event.h"

#include "engine/scene/object.h"

namespace quillabo {

void EventBase::Remove(const Owner& owner) {
    for (auto& listener : listeners)
        if (listener->owner == owner) listener->owner = nullptr;
}

void EventBase::Clear() {
    for (auto& listener : listeners) listener->owner = nullptr;
}

bool EventBase::empty() const {
    return bindings.empty() && std::ranges::none_of(listeners, [](auto& listener) { return bool(listener->owner); });
}

Listener EventBase::Attach(std::shared_ptr<Listener::State> listener) {
    // Removed listeners only lose their owner; they are swept out here, when no raise is walking the list.
    if (raising == 0) std::erase_if(listeners, [](auto& old) { return !old->owner; });
    return Listener(listeners.emplace_back(std::move(listener)));
}

void EventBase::Deliver(Argument first, FunctionRef<void(Listener::State&)> call) {
    ++raising;
    size_t count = listeners.size();  // Those added from here on wait for the next raise.
    for (const Binding& binding : bindings)
        if (binding.target) binding.target->Call(binding, first);
    for (size_t i = 0; i < count; ++i) {
        Listener::State& listener = *listeners[i];
        if (Entity* owner = listener.owner.get()) owner->Guard([&] { call(listener); });
    }
    --raising;
}

}  // namespace quillabo
