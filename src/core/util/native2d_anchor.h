// Pins its object to the middle, an edge or a corner of the view, or of a canvas. It never changes the depth.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace quillabo {

class RectTransform;

class Native2dAnchor final : public Component {
public:
    enum class Position { CENTER, TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

    static void Describe(Description& d);

    Position position = Position::CENTER;
    /// Pins in every frame, and not only in the first. On the editor platform it always does.
    bool updateAlways = false;
    /// Takes the view's place, but only when pinning again in every frame.
    Ref<RectTransform> canvas;

    void SetPosition();
    void SetPositionByCanvas();

private:
    void Start() override;
    void LateUpdate() override;

    Routine Settle();
    std::optional<Vec2> side() const;
};

}  // namespace quillabo
