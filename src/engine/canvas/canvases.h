// All of a world's canvases: keeps them before their cameras, runs their layout, and searches them from the top.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace quillabo {

class Canvas;
class LayoutController;

class Canvases final : public System {
public:
    /// Each stays until it is disabled.
    void Add(Canvas& canvas);
    void Add(LayoutController& controller);

    /// Happens after every LateUpdate; call it to measure something that was changed in this frame.
    void UpdateLayout();
    Ref<Object> Raycast(Vec2 screenPoint) const;

    void Step(Phase phase) override;

private:
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<LayoutController>> controllers;
};

}  // namespace quillabo
