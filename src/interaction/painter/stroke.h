// A line drawn point by point, as the painter and its checker both follow it.
#pragma once

#include <optional>
#include <utility>

#include "engine/render/camera.h"

namespace quillabo {

/// Where a screen point lies in a surface's own space. The camera is the main one unless given.
inline Vec2 ScreenToLocal(const Object& surface, Vec2 screenPos, Ref<Camera> camera) {
    if (!camera) camera = Camera::Main(surface.world());
    return surface.ToLocal({camera->ScreenToWorld(screenPos), surface.position().z});
}

struct Segment {
    Vec2 from, to;

    /// Visits points `step` apart, from the start up to but not including the end. Without a step there are none.
    void Walk(float step, auto&& visit) const {
        constexpr float mostSteps = 8192;
        if (!(step > 0)) return;
        float length = glm::distance(from, to);
        step = std::max(step, length / mostSteps);
        for (float along = 0; along < length; along += step) visit(Lerp(from, to, along / length));
    }
};

class Stroke {
public:
    /// The piece from the last point to this one. A stroke's first piece has no length.
    Segment ContinueTo(Vec2 point) { return {std::exchange(last, point).value_or(point), point}; }
    void End() { last.reset(); }

private:
    std::optional<Vec2> last;
};

}  // namespace quillabo
