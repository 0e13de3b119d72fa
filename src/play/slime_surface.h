// Makes the shared slime give way just where it is touched, which no keyed animation can know: it dents and ripples
// under a press, and gathers into a peak under a pull. All of it lies on top of the skeleton's own pose.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace quillabo::Level4 {

class SlimeSurface final : public Component {
public:
    static void Describe(Description& d);

    /// How far the pull has come, from 0 to 1.
    float lift = 0;

    /// Places are in the world; radii are in design pixels.
    void Press(Vec2 at, float radius);
    /// Where `lift` draws the slime up from now on.
    void Grip(Vec2 at, float radius);
    /// What was pulled out has fallen back in.
    void Plop();

    /// How far a point of the slime's picture is out of its place.
    Vec2 Displacement(Vec2 point) const;

private:
    struct Spot {
        Vec2 at{0};
        float radius = 1;
    };
    struct Dent {
        Spot spot;
        float age = std::numeric_limits<float>::infinity();
    };

    void Start() override;
    void Update() override;
    Spot SpotAt(Vec2 at, float radius) const;
    void AddDent(Spot spot);

    Spot grip;
    /// A new one takes the place of the oldest.
    std::array<Dent, 5> dents;
};

}  // namespace quillabo::Level4
