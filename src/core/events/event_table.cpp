/*
 * Keeps a shared, unchanging list of listeners for each event name. Adding and removing copy the
 * living listeners, alter the copy and put it in the old list's place, while a delivery holds on
 * to the list it found. Listeners whose owners are gone are passed over in a delivery and dropped
 * when their name's list is next rewritten.
 */
#include "core/events/event_table.h"

#include <algorithm>

#include "engine/base/log.h"

namespace quillabo {
namespace {

bool Alive(const EventTable::Callback& listener) {
    return bool(listener.owner);
}

}  // namespace

void EventTable::Add(std::string_view name, Callback listener) {
    Listeners listeners = Living(name);
    // The first listener speaks for all, as each one added had to match it. Dead ones are already
    // left out, so a name with no living listener accepts a new signature.
    if (!listeners.empty() && listeners.front().signature != listener.signature)
        throw ListenerException(
            "Attempting to add listener with inconsistent signature for event type {}. "
            "Current listeners have type {} and listener being added has type {}",
            name, listeners.front().signature, listener.signature);
    listeners.push_back(std::move(listener));
    Store(name, std::move(listeners));
}

void EventTable::Remove(std::string_view name, const Callback& listener) {
    Listeners listeners = Living(name);
    if (!listeners.empty() && listeners.front().signature != listener.signature)
        throw ListenerException(
            "Attempting to remove listener with inconsistent signature for event type {}. "
            "Current listeners have type {} and listener being removed has type {}",
            name, listeners.front().signature, listener.signature);
    // Searches from the back: taking a out of a, b, a leaves a, b.
    auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Callback& other) {
        return other.owner == listener.owner && other.method == listener.method;
    });
    // The base of a reverse iterator lies one past its element, hence the step back.
    if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
    Store(name, std::move(listeners));
}

bool EventTable::Deliver(std::string_view name, std::string_view signature, const void* arguments) const {
    if (!Has(name)) return true;
    // This copy of the pointer keeps the list alive if a listener adds or removes others during
    // the calls.
    std::shared_ptr<const Listeners> listeners = lists.find(name)->second;
    // Must come before any call, since the callbacks cast `arguments` to their own types
    // unchecked.
    if (listeners->front().signature != signature) return false;
    // Asked again before each call, because an earlier listener may have ended a later one's
    // owner.
    for (const Callback& listener : *listeners)
        if (Alive(listener)) listener.call(arguments);
    return true;
}

bool EventTable::Has(std::string_view name) const {
    auto found = lists.find(name);
    return found != lists.end() && std::ranges::any_of(*found->second, Alive);
}

void EventTable::RemoveNames(FunctionRef<bool(const std::string&)> unwanted) {
    std::erase_if(lists, [&](const auto& entry) { return unwanted(entry.first); });
}

void EventTable::Print(const Log& log) const {
    for (const auto& [name, listeners] : lists)
        log.Info("\t\t\t{}\t\t{} x {}", name, std::ranges::count_if(*listeners, Alive), listeners->front().signature);
}

EventTable::Listeners EventTable::Living(std::string_view name) const {
    Listeners living;
    if (auto found = lists.find(name); found != lists.end())
        std::ranges::copy_if(*found->second, std::back_inserter(living), Alive);
    return living;
}

void EventTable::Store(std::string_view name, Listeners listeners) {
    // No empty list is ever stored, so `front()` is valid wherever a name is found.
    if (listeners.empty()) {
        lists.erase(std::string(name));
    } else {
        lists[std::string(name)] = std::make_shared<const Listeners>(std::move(listeners));
    }
}

}  // namespace quillabo
