// The world's event bus, for components that do not know each other. It is emptied at every scene change.
//
//     Messenger::AddListener(events::showProgress, this, &ProgressBar::Show);    in OnEnable; RemoveListener in
//     OnDisable Messenger::DispatchEvent(world(), events::showProgress, key);
//
// Arguments must have exactly the types of the listeners' parameters (1.0f, not 1); a literal passes as a std::string.
#pragma once

#include "core/events/event_names.h"
#include "core/events/event_table.h"

namespace quillabo::Messenger {

using ListenerException = EventTable::ListenerException;
struct BroadcastException : Error {
    using Error::Error;
};

EventTable& eventTable(World& world);
BroadcastException CreateBroadcastSignatureException(std::string_view name);

template <class T, class C, class... Params>
void AddListener(std::string_view name, T* target, void (C::*method)(Params...)) {
    eventTable(target->world()).Add(name, {target, method});
}

/// A lambda cannot be removed again; like any listener, it ends with its owner.
template <class Lambda>
    requires std::is_class_v<Lambda>
void AddListener(std::string_view name, Owner owner, Lambda lambda) {
    eventTable(owner->world()).Add(name, {owner, std::function(std::move(lambda))});
}

template <class T, class C, class... Params>
void RemoveListener(std::string_view name, T* target, void (C::*method)(Params...)) {
    eventTable(target->world()).Remove(name, {target, method});
}

/// A listener that throws ends the dispatch, and the exception reaches the caller.
template <class... Args>
void DispatchEvent(World& world, std::string_view name, const Args&... args) {
    if (!eventTable(world).Dispatch(name, args...)) throw CreateBroadcastSignatureException(name);
}

bool HasEventListener(World& world, std::string_view name);
/// Lets the name's listeners survive `Cleanup`.
void MarkAsPermanent(World& world, std::string name);
void Cleanup(World& world);
void PrintEventTable(World& world);

}  // namespace quillabo::Messenger
