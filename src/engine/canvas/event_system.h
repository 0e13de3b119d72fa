// Turns touches into the pointer events of pointer_events.h, and answers what lies under a screen point.
#pragma once

#include <vector>

#include "engine/canvas/pointer_events.h"
#include "engine/scene/system.h"

namespace quillabo {

class World;
struct Touch;

class EventSystem final : public System {
public:
    /// How many screen pixels a press may wander before it is a drag.
    static constexpr float dragThreshold = 10;

    explicit EventSystem(World& world);

    /// The object of the topmost graphic that takes input at that point, or null.
    Ref<Object> Raycast(Vec2 screenPoint) const;
    /// Who would get what from a press at that point. Nothing is sent.
    PointerEventData Probe(Vec2 screenPoint) const;
    /// Whether any finger is over such a graphic; with none down, whether the mouse is. It goes by what was there when
    /// the frame began, so a press that closes a popup does not also reach what lay behind it.
    bool IsPointerOverInterface() const;

    /// The presses under way will not end in clicks.
    void CancelClicks();

    void Step(Phase phase) override;

private:
    void Follow(const Touch& touch);
    void Press(PointerEventData& gesture);
    void Drag(PointerEventData& gesture);
    void Release(PointerEventData& gesture);

    World& world;
    std::vector<PointerEventData> gestures;
    bool touchingInterface = false;
};

}  // namespace quillabo
