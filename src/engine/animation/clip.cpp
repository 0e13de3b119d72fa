/*
 * Turns XML into clips, and makes the calls of their events. Clip::Read takes the settings first,
 * then hands every other attribute to ReadTracks as the name of a field with its curve. Fields and
 * calls are looked up while reading, so that a mistake is reported with its place in the XML and
 * not when the clip plays.
 */
#include "engine/animation/clip.h"

#include "engine/assets/xml.h"
#include "engine/scene/channel.h"
#include "engine/scene/object.h"

namespace quillabo {
namespace {

void ReadTracks(Clip& clip, const XmlNode& node, Object& root, std::initializer_list<std::string_view> settings) {
    std::string path = node.Text("path", ".");
    for (const XmlAttribute& attribute : node.attributes) {
        if (std::ranges::find(settings, attribute.name) != settings.end()) continue;
        node.Blame(attribute.name, [&] {
            Curve curve = Curve::Parse(attribute.value, clip.length);
            // One number fits a field of any size, but a key may not have more numbers than the
            // field has channels.
            if (curve.width() > std::ssize(Channel::Find(*root.Find(path), attribute.name)))
                throw Error("has too many numbers in a key");
            clip.tracks.push_back({path, attribute.name, std::move(curve)});
        });
    }
}

}  // namespace

AnimationEvent AnimationEvent::Read(const XmlNode& node) {
    node.Allow({"time", "call", "string", "int", "float"});
    return {node.Float("time", 0), node.Text("call"), node.Text("string", ""), node.Int("int", 0),
            node.Float("float", 0)};
}

void AnimationEvent::Fire(Object& object) const {
    object.Guard([&] {
        for (const Binding& binding : ParseBindings(call, {object.world(), object}))
            binding.target->Call(binding, *this);
    });
}

bool AnimationEvent::IsPassed(float from, float to, float period) const {
    // Finds the first repeat that is not before `from`. With a period of 1, an event at 0.1 and a
    // step from 0.9 to 1.2, ceil(0.8) is 1 and next is 1.1, which is passed. `to` must therefore
    // come unwrapped, beyond the period.
    float next = period > 0 ? time + std::max(0.0f, std::ceil((from - time) / period)) * period : time;
    return next >= from && next < to;
}

void Clip::Read(const XmlNode& node, Object& root) {
    name = node.Text("name", name);
    length = node.Float("length", length);
    loop = node.Bool("loop", loop);
    relative = node.Bool("relative", relative);
    // Checked ahead of the tracks, whose untimed keys are spread over this length.
    if (length <= 0) node.Fail("needs a length above 0");

    ReadTracks(*this, node, root, {"name", "length", "loop", "relative", "path"});
    for (const XmlNode& child : node.children) {
        if (child.name == "Track") {
            ReadTracks(*this, child, root, {"path"});
        } else if (child.name == "Event") {
            const AnimationEvent& event = events.emplace_back(AnimationEvent::Read(child));
            // The bindings are thrown away: this parse only brings errors out early, and Fire
            // parses the call again.
            child.Blame("call", [&] { ParseBindings(event.call, {root.world(), root}); });
        } else {
            child.Fail("should be <Track> or <Event>");
        }
    }
}

void Value<std::shared_ptr<const Clip>>::Read(std::shared_ptr<const Clip>& clip, const XmlNode& node,
                                              const ReadContext& context) {
    auto read = std::make_shared<Clip>();
    read->Read(node, context.object);
    // Assigned only after the read, so that an error leaves the old clip in place.
    clip = std::move(read);
}

}  // namespace quillabo
