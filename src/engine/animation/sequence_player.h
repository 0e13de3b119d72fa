// A staged scene, such as a page's intro: one clip whose tracks move things and whose events start animations,
// particles and sounds. It waits to be played, and leaves everything as the clip ends.
#pragma once

#include "engine/animation/animator.h"

namespace quillabo {

class SequencePlayer : public Animator {
public:
    static void Describe(Description& d);
    SequencePlayer() { playOnEnable = false; }

    /// `playing()` is true from now until the clip's end.
    void Play();
};

}  // namespace quillabo
