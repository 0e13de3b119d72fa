/*
 * Plays animations on tracks and poses the skeleton from them. `Animate` first advances every
 * track, which may bring in a queued entry, fire events and report completion, and then `Pose`
 * applies them all and settles the bones once. `Begin` must run before that and before drawing,
 * because both use `host`.
 */
#include "engine/skeleton/skeleton_player.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/component.h"

namespace quillabo {
namespace {

/// The track time at which an entry next completes.
float NextCompletion(const TrackEntry& entry) {
    float end = entry.animationEnd();
    // A loop of 2 seconds at time 5 completes next at 6, and at exactly 4 also at 6. An entry that
    // has run past its end without looping gives the present time.
    return entry.loop ? (std::floor(entry.trackTime / end) + 1) * end : std::max(end, entry.trackTime);
}

}  // namespace

void SkeletonPlayer::Begin(Component& self) {
    host = self;
    JoinAnimationPhase(self);
    // An animation that was set before `Begin` is kept.
    if (!animationName.empty() && !GetCurrent(0)) SetAnimation(0, animationName, loop);
    // Poses at once, so the skeleton doesn't show its setup pose until the first `Animate`. Bones
    // on springs don't move in a step of 0.
    Pose(0);
}

std::shared_ptr<TrackEntry> SkeletonPlayer::MakeEntry(std::string_view name, bool looping) const {
    const SkeletalAnimation* animation = skeleton.data().FindAnimation(name);
    if (!animation) throw Error("the skeleton has no animation \"{}\"", name);
    return std::make_shared<TrackEntry>(TrackEntry{.animation = animation, .loop = looping});
}

std::shared_ptr<TrackEntry> SkeletonPlayer::SetAnimation(int track, std::string_view name, bool looping) {
    // Made first, so that an unknown name throws before `tracks[track]` can add a track without an
    // entry, which `Advance` would dereference.
    auto entry = MakeEntry(name, looping);
    Enter(tracks[track], entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonPlayer::AddAnimation(int track, std::string_view name, bool looping, float delay) {
    std::shared_ptr<TrackEntry> last = GetCurrent(track);
    if (!last) return SetAnimation(track, name, looping);
    // Counted from now: queued at time 5 of a 2-second loop, the next one may enter at 6 plus its
    // delay.
    if (!last->next) tracks[track].handOver = NextCompletion(*last);
    while (last->next) last = last->next;
    last->next = MakeEntry(name, looping);
    last->next->delay = delay;
    return last->next;
}

std::shared_ptr<TrackEntry> SkeletonPlayer::GetCurrent(int track) const {
    auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.entry;
}

void SkeletonPlayer::Enter(Track& track, std::shared_ptr<TrackEntry> entry) {
    if (track.entry) {
        // Must come before the entry is replaced, as it needs the old animation. The first entry
        // of a track has nothing to mix from and skips this.
        skeleton.Release(*track.entry->animation);
        skeleton.BeginMix(skeleton.data().mix);
    }
    // Reads the entry before the next line moves it away.
    track.handOver = NextCompletion(*entry);
    track.entry = std::move(entry);
}

void SkeletonPlayer::Animate(float deltaTime) {
    // `timeScale` affects only the tracks; mixes and springs run on the unscaled time.
    for (auto& [index, track] : tracks) Advance(track, deltaTime * timeScale);
    Pose(deltaTime);
}

void SkeletonPlayer::Advance(Track& track, float seconds) {
    if (auto next = track.entry->next; next && track.entry->trackTime >= track.handOver + next->delay)
        Enter(track, next);

    std::shared_ptr<TrackEntry> entry = track.entry;  // Whoever is told below may replace the track's.
    float from = entry->trackTime, completion = NextCompletion(*entry);
    entry->trackTime += seconds;
    for (const AnimationEvent& event : entry->animation->events)
        if (event.IsPassed(from, entry->trackTime, entry->loop ? entry->animationEnd() : 0)) event.Fire(*host);
    // A loop reports at most once a frame, however many rounds it passed. Without looping,
    // `completion` keeps up with the time after the end, so `complete` is what stops repeats.
    if (entry->trackTime >= completion && (entry->loop || !entry->complete)) {
        entry->complete = true;
        onComplete.Raise(*entry);
    }
}

void SkeletonPlayer::Pose(float deltaTime) {
    for (const auto& [index, track] : tracks) {
        const TrackEntry& entry = *track.entry;
        skeleton.Apply(*entry.animation, entry.loop ? std::fmod(entry.trackTime, entry.animationEnd())
                                                    : std::min(entry.trackTime, entry.animationEnd()));
    }
    skeleton.Settle(deltaTime);
}

void SkeletonPlayer::DrawSkeleton(Batcher& batcher, const Brush& brush) {
    // Pixels are scaled to the object's units first and then taken to the world.
    skeleton.Draw(batcher, glm::scale(host->localToWorld(), Vec3(pixelSize)), brush);
}

}  // namespace quillabo
