// Something that the desktop shows over the game where a phone would use a view of its own: an alert, a toast or a
// stand-in advert. It outlives scenes and runs on real time, since game time stands still under an advert.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Text;

class Notice : public Component {
public:
    static void Describe(Description& d);

    /// Makes the template desktop/NAME, with that text on its label.
    static Ref<Notice> Show(World& world, std::string_view name, const std::string& text);

    Ref<Text> label;
    /// What pops up.
    Ref<Object> card;
    /// Seconds until it closes by itself; 0 for never.
    float lifetime = 0;
    Event<> onClosed;

    float age() const;
    void Close();

private:
    void Awake() override;
    void Update() override;

    double shownAt = 0;
};

}  // namespace quillabo
