// An animation of a tree of objects: curves on described fields, and events. docs/animation.md describes its XML.
#pragma once

#include <memory>

#include "engine/animation/curve.h"

namespace quillabo {

/// A call made when an animation passes a moment. A method that is given no literal may take the event itself.
struct AnimationEvent {
    /// From `<Event time="0.5" call="sparks:Play"/>`.
    static AnimationEvent Read(const XmlNode& node);
    /// Makes the call, with paths that start at `object`.
    void Fire(Object& object) const;
    /// Whether playing on from `from` (included) to `to` passes it. `period` is 0 for what does not loop.
    bool IsPassed(float from, float to, float period) const;

    float time = 0;
    /// As an event is bound in a scene: "Method" or "path:Method(literal)".
    std::string call;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

struct Clip {
    struct Track {
        /// From the animator's object; "." is that object.
        std::string path;
        /// As `Channel::Find` takes it: "at.y", "Sprite.color".
        std::string field;
        Curve curve;
    };

    /// Reads a <Clip> over these defaults, and checks its tracks against the objects that it will play on.
    void Read(const XmlNode& node, Object& root);

    std::string name;
    float length = 1;
    bool loop = false;
    /// Its curves are added to the fields' own values; those of a scale multiply them.
    bool relative = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
};

template <>
struct Value<std::shared_ptr<const Clip>> {
    static void Read(std::shared_ptr<const Clip>& clip, const XmlNode& node, const ReadContext& context);
};

}  // namespace quillabo
