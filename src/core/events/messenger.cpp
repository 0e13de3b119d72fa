/*
 * Keeps the world's event table together with the names that a cleanup must spare. Building the
 * bus also creates a helper object, which stays across scenes and runs the cleanup when it is
 * disabled. The functions here and the templates in the header reach the table through the world
 * they are given.
 */
#include "core/events/messenger.h"

#include "engine/scene/world.h"

namespace quillabo {

/// The bus's own object. It outlives scenes, so it is disabled only at shutdown.
class MessengerHelper final : public Component {
    void Awake() override { object().KeepAcrossScenes(); }
    void OnDisable() override { Messenger::Cleanup(world()); }
};

namespace Messenger {
namespace {

struct Bus {
    explicit Bus(World& world) { world.Create("MessengerHelper")->Add<MessengerHelper>(); }

    EventTable eventTable;
    std::vector<std::string> permanentMessages;
};

}  // namespace

EventTable& eventTable(World& world) {
    return world.Get<Bus>().eventTable;
}

BroadcastException CreateBroadcastSignatureException(std::string_view name) {
    return BroadcastException(
        "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.", name);
}

bool HasEventListener(World& world, std::string_view name) {
    return eventTable(world).Has(name);
}

void MarkAsPermanent(World& world, std::string name) {
    world.Get<Bus>().permanentMessages.push_back(std::move(name));
}

void Cleanup(World& world) {
    const auto& permanent = world.Get<Bus>().permanentMessages;
    // A name that is not marked loses its whole list, living listeners included. Marking a name
    // twice does no harm, as one match is enough to spare it.
    eventTable(world).RemoveNames([&](const std::string& name) { return std::ranges::count(permanent, name) == 0; });
}

void PrintEventTable(World& world) {
    world.log().Info("\t\t\t=== MESSENGER PrintEventTable ===");
    eventTable(world).Print(world.log());
    world.log().Info("\n");
}

}  // namespace Messenger
}  // namespace quillabo
