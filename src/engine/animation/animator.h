// Plays clips on its object and those below it, one at a time, with cross-fades. It writes only the fields that the
// clip has curves for, and puts them back as it found them when it goes on to a clip that has none.
#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/clip.h"
#include "engine/scene/channel.h"
#include "engine/scene/component.h"

namespace quillabo {

class Animator : public Component, Animated {
public:
    static void Describe(Description& d);

    /// Its states, known by the clips' names.
    std::vector<std::shared_ptr<const Clip>> clips;
    /// Starts the first clip whenever it is switched on with nothing to play.
    bool playOnEnable = true;
    float speed = 1;

    /// Starts the clip from its beginning; it first shows in this frame's animation phase. Throws if there is none.
    void Play(const std::string& state);
    void CrossFade(const std::string& state, float seconds);
    /// Plays nothing, and puts the fields back. So does switching it off.
    void Stop();

    /// Null if there is none of that name.
    const Clip* FindClip(std::string_view state) const;
    /// Null while nothing is played. A clip that has ended stays current.
    const Clip* currentClip() const { return m_clip.get(); }
    /// Seconds into the current clip.
    float time() const { return m_time; }
    /// A clip is current and has not come to its end.
    bool playing() const { return m_clip && !m_ended; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// One number that is being animated.
    struct Drive {
        Channel channel;
        float rest, fadeFrom, written;
        const Curve* curve = nullptr;  ///< Null while it fades back to rest.
        int part = 0;
        bool scales = false;
    };

    void Animate(float deltaTime) override;
    void Bind(const Clip::Track& track);
    void Write(Drive& drive, float weight) const;

    std::shared_ptr<const Clip> m_clip;
    std::vector<Drive> m_drives;
    float m_time = 0, m_fadeLength = 0, m_fadeTime = 0;
    bool m_ended = false;
};

}  // namespace quillabo
