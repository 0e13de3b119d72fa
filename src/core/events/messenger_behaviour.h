// An event bus of one object's own, which lasts as long as the component does.
#pragma once

#include "core/events/event_table.h"
#include "engine/scene/component.h"

namespace quillabo {

class MessengerBehaviour : public Component {
public:
    template <class T, class Method>
    void AddListener(std::string_view name, T* target, Method method) {
        eventTable.Add(name, {target, method});
    }
    template <class T, class Method>
    void RemoveListener(std::string_view name, T* target, Method method) {
        eventTable.Remove(name, {target, method});
    }
    /// Throws, with the event's name, if the listeners take other arguments.
    void DispatchEvent(std::string_view name, const auto&... args) {
        if (!eventTable.Dispatch(name, args...)) throw Error("{}", name);
    }
    bool HasEventListener(std::string_view name) const { return eventTable.Has(name); }
    void RemoveAllListeners() { eventTable = {}; }

private:
    EventTable eventTable;
};

}  // namespace quillabo
