/*
 * An animator whose Play takes no name: it starts the first clip, and throws if there is none.
 */
#include "engine/animation/sequence_player.h"

namespace quillabo {

QUILLABO_COMPONENT(SequencePlayer);

void SequencePlayer::Describe(Description& d) {
    d.Method("Play", &SequencePlayer::Play);
    Animator::Describe(d);
}

void SequencePlayer::Play() {
    if (clips.empty()) throw Error("{} has no clip", path());
    Animator::Play(clips.front()->name);
}

}  // namespace quillabo
