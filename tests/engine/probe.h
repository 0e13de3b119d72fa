// A component that writes down what happens to it.
#pragma once

#include "engine/scene/world.h"

namespace quillabo {

/// What all probes of a world have written.
struct Diary : std::vector<std::string> {
    // Hands over the entries and leaves the diary empty, so each call shows only what happened
    // since the last one.
    std::vector<std::string> Take() { return std::exchange<std::vector<std::string>>(*this, {}); }
};

// Puts its lifecycle calls and method calls into the world's shared Diary, which keeps the order
// across several probes. Its fields cover different kinds of described values: a color, a mask,
// references, a list of structs and an event.
class Probe : public Component {
public:
    struct Link {
        static void Describe(Description& d) {
            d.Field("to", &Link::to);
            d.Field("weight", &Link::weight);
        }
        Ref<Object> to;
        float weight = 1;
    };

    static void Describe(Description& d) {
        d.Field("color", &Probe::color);
        d.Field("mask", &Probe::mask);
        d.Field("partner", &Probe::partner);
        d.Field("links", &Probe::links);
        d.Field("onPing", &Probe::onPing);
        d.Method("Ring", &Probe::Ring);
        // Ring is registered twice, without and with a number; the second form runs Count, so the
        // diary gets the number instead of the word ring.
        d.Method("Ring", &Probe::Count);
        d.Method("Count", &Probe::Count);
    }

    void Note(std::string_view what) { world().Get<Diary>().push_back(fmt::format("{} {}", name(), what)); }
    void Ring() { Note("ring"); }
    void Count(int number) { Note(std::to_string(number)); }

    Color color;
    LayerMask mask;
    Ref<Probe> partner;
    std::vector<Link> links;
    Event<int> onPing;

private:
    // Tells whether partner was already set when Awake ran, which shows if references are resolved
    // before objects wake.
    void Awake() override { Note(partner ? "awake, wired" : "awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

}  // namespace quillabo
