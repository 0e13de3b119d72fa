// Plays a skeleton's animations on numbered tracks; a higher track overrides what it has keys for. It is the part
// that the skeleton in the world (SkeletonAnimation) and the one on the canvas (SkeletonGraphic) have in common.
#pragma once

#include <map>

#include "engine/animation/animated.h"
#include "engine/scene/description.h"
#include "engine/skeleton/skeleton.h"

namespace quillabo {

/// One playing of an animation.
struct TrackEntry {
    const SkeletalAnimation* animation = nullptr;
    bool loop = false;
    /// Seconds since it began. Set it to scrub, with the player's time scale at 0.
    float trackTime = 0;
    /// Seconds from the completion of the entry before it to its own beginning.
    float delay = 0;
    /// It has played to its end at least once.
    bool complete = false;
    std::shared_ptr<TrackEntry> next;

    float animationEnd() const { return animation->duration; }
};

class SkeletonPlayer : protected Animated {
public:
    Skeleton skeleton;
    /// What track 0 plays from the start.
    std::string animationName;
    bool loop = true;
    /// Slows or stops the tracks. Mixes and springs go on, so a scrubbed skeleton still wobbles.
    float timeScale = 1;
    /// An entry has come to its end; a looping one does so each time round.
    Event<TrackEntry> onComplete;

    /// Replaces the track's animation and whatever is queued. Throws if the skeleton has none of that name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation, to begin `delay` seconds after the one before it next completes.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Null if the track is empty. An entry that has completed stays current.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    /// Where a point of the setup pose is now, in the object's own space, if that bone carries it.
    Vec2 LocalPoint(int bone, Vec2 point) const { return skeleton.Carry(bone, point) * pixelSize; }

protected:
    explicit SkeletonPlayer(float pixelSize) : pixelSize(pixelSize) {}
    ~SkeletonPlayer() = default;

    void Begin(Component& self);
    void DrawSkeleton(Batcher& batcher, const Brush& brush);

private:
    struct Track {
        std::shared_ptr<TrackEntry> entry;
        /// When the entry that is queued begins, by the current one's time.
        float handOver = 0;
    };

    void Animate(float deltaTime) override;
    std::shared_ptr<TrackEntry> MakeEntry(std::string_view name, bool loop) const;
    void Enter(Track& track, std::shared_ptr<TrackEntry> entry);
    void Advance(Track& track, float seconds);
    void Pose(float deltaTime);

    float pixelSize;
    Ref<Object> host;
    std::map<int, Track> tracks;
};

/// Makes a component that draws into one that shows a skeleton.
template <class Base>
class SkeletonComponent : public Base, public SkeletonPlayer {
public:
    static void Describe(Description& d) {
        using Self = SkeletonComponent;
        Base::Describe(d);
        d.Property("file", &Self::data, &Self::setData);
        d.Field<Self, std::string>("animation", &Self::animationName);
        d.Field<Self, bool>("loop", &Self::loop);
        d.Field<Self, float>("timeScale", &Self::timeScale);
        d.Method("Play", &Self::Play);
        d.Method("Loop", &Self::Loop);
        d.Method("Interject", &Self::Interject);
    }

    const std::shared_ptr<const SkeletonData>& data() const { return skeleton.sharedData(); }

    // For events in scenes and clips.
    void Play(const std::string& name) { SetAnimation(0, name, false); }
    void Loop(const std::string& name) { SetAnimation(0, name, true); }
    /// Plays it once, and then goes back to `animationName`.
    void Interject(const std::string& name) {
        Play(name);
        if (!animationName.empty()) AddAnimation(0, animationName, loop);
    }

protected:
    using SkeletonPlayer::SkeletonPlayer;

    void Awake() override {
        Base::Awake();
        Begin(*this);
    }

private:
    // Only while it is being made: entries and slot tweens point into the skeleton.
    void setData(std::shared_ptr<const SkeletonData> data) {
        if (data) skeleton = Skeleton(std::move(data), this);
    }
};

}  // namespace quillabo
