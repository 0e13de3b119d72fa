/*
 * Sets the skeleton's scale anew in every frame, from the scale noted at the start and the flip
 * that the sequence's time selects. Starting from the noted scale keeps a flip from undoing itself
 * one frame later.
 */
#include "core/util/skeletal_flip_track.h"

#include "engine/animation/sequence_player.h"
#include "engine/skeleton/skeleton_animation.h"

namespace quillabo {

QUILLABO_COMPONENT(SkeletalFlipTrack);

void SkeletalFlipBehaviour::Describe(Description& d) {
    d.Field("flipX", &SkeletalFlipBehaviour::flipX);
    d.Field("flipY", &SkeletalFlipBehaviour::flipY);
}

void SkeletalFlipClip::Describe(Description& d) {
    d.Field("start", &SkeletalFlipClip::start);
    d.Field("duration", &SkeletalFlipClip::duration);
    d.Field("template", &SkeletalFlipClip::behaviour);
}

void SkeletalFlipTrack::Describe(Description& d) {
    d.Field("skeleton", &SkeletalFlipTrack::skeleton);
    d.Field("clip", &SkeletalFlipTrack::clips);
}

void SkeletalFlipTrack::Start() {
    baseScale = skeleton->skeleton.scale;
}

void SkeletalFlipTrack::LateUpdate() {
    const SequencePlayer& player = *Require<SequencePlayer>();
    // Stays unflipped if nothing plays or no clip covers the time.
    SkeletalFlipBehaviour flip;
    // Where clips overlap, the last in the list wins. Start 1 with duration 2 covers 1 but no
    // longer 3.
    for (const SkeletalFlipClip& clip : clips)
        if (player.playing() && player.time() >= clip.start && player.time() < clip.start + clip.duration)
            flip = clip.behaviour;
    skeleton->skeleton.scale = baseScale * Vec2(flip.flipX ? -1 : 1, flip.flipY ? -1 : 1);
}

}  // namespace quillabo
