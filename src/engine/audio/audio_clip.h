// A sound file, kept compressed in memory. Its length comes from the file, so timing never depends on a device.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/value.h"

namespace quillabo {

class AudioClip {
public:
    /// The clip of content/sound/PATH.ogg. Null if there is no such file; throws if the file is damaged.
    static std::shared_ptr<const AudioClip> Load(World& world, std::string_view path);

    AudioClip(std::string path, std::string bytes);

    /// The path that it was loaded by.
    const std::string& name() const { return m_name; }
    /// Seconds.
    float length() const { return m_length; }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_name, m_bytes;
    float m_length;
};

/// In a scene file a clip is its path, which must exist; an empty one is no clip.
template <>
struct Value<std::shared_ptr<const AudioClip>> {
    static std::shared_ptr<const AudioClip> Parse(std::string_view path, const ReadContext& context);
};

}  // namespace quillabo
