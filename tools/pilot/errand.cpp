#include "pilot/errand.h"

#include "engine/scene/scenes.h"
#include "interaction/touch/input_util.h"
#include "pilot/finger.h"
#include "pilot/sight.h"

namespace quillabo::pilot {

bool Errand::Done(World& world) {
    if (!arrived && world.Get<Scenes>().activeName() == scene) {
        arrived = true;
        visited = world.FindWithTag("Canvas");  // It goes with the scene, also when the same one is loaded again.
    }
    return arrived && !visited && !InputUtil::isOnUI(world);
}

Ref<Object> Errand::WantedButton(World& world) const {
    // Whatever lies on top (an advert, a popup) leaves only its own buttons clickable, so the order matters little.
    std::vector<Ref<Object>> wanted;
    auto tagged = [&](std::string_view tag) {
        world.root().Search(Among::Active, [&](Object& object) {
            if (object.tag == tag) wanted.push_back(object);
            return false;
        });
    };
    tagged("Dismiss");
    tagged("Onward");
    if (world.Get<Scenes>().activeName() == "MapPage") {
        // The map's pages lie side by side; one whose button is off screen is turned to, on whichever side it is.
        Ref<Object> destination = world.Find(scene);
        wanted.push_back(destination);
        float x = destination ? ToScreen(world, destination->position()).x : 0;
        if (x < 0) tagged("PrevPage");
        if (x > world.screenSize().x) tagged("NextPage");
    }
    if (auto choices = world.FindWithTag("Choices"); choices && choices->childCount() > 0) {
        // Its own choice first; when that has been scrolled out of sight, another, as a child would.
        for (int i = 0, count = scene == "Level4" ? choices->childCount() : 0; i < count; ++i)
            wanted.push_back(choices->Child((operation - 1 + i) % count));
        if (scene != "Level4") wanted.push_back(world.Find("HomeBtn"));
    }

    auto clickable =
        std::ranges::find_if(wanted, [](const Ref<Object>& button) { return ClickPoint(button).has_value(); });
    return clickable == wanted.end() ? nullptr : *clickable;
}

}  // namespace quillabo::pilot
