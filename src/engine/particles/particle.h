// One particle, and the ranges from which its values are drawn.
#pragma once

#include "engine/base/random.h"
#include "engine/scene/value.h"

namespace quillabo {

/// Written "0.5..2", or as one number.
struct Spread {
    float min = 0, max = min;

    static Spread Parse(std::string_view text) {
        size_t dots = text.find("..");
        if (dots == text.npos) return {ParseFloat(text)};
        return {ParseFloat(text.substr(0, dots)), ParseFloat(text.substr(dots + 2))};
    }
    float Draw(Random& random) const { return random.Range(min, max); }
};

template <>
struct Value<Spread> : PlainValue<Spread::Parse> {};

struct Particle {
    Vec2 position, velocity;
    /// The size of the emitter's unit when it was born.
    float unit;
    float size, angle, spin;
    float age, lifetime;
    /// Where in its sway and tumble it begins, in radians.
    float phase;
    Color color;
    int image;
    /// Counts up through one playing and skips between two, so that a ribbon knows where it is broken.
    int serial;

    float progress() const { return age / lifetime; }
};

}  // namespace quillabo
