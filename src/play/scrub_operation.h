// An operation in which the child presses the slime and slides upward. The finger sets the time of two paused
// animations: that of the operation's prop, and the shared slime's "2work".
#pragma once

#include "core/util/skeletal_anim_extensions.h"
#include "play/play_operation.h"

namespace quillabo::Level4 {

class ScrubOperation : public PlayOperation {
public:
    /// Scenes call the prop by what it is.
    static void Describe(Description& d, const char* propName);

    /// The most that the progress changes in one frame.
    float maxPullSpeed = 0.3f;
    Ref<SkeletonAnimation> prop;
    Ref<Object> handTip;

protected:
    /// From here on the child has plainly understood the hint.
    static constexpr float underWay = 0.2f;

    void Start() override;
    /// Disarms, and scrubs from the next frame on.
    void BeginPull();
    /// The progress is about to change.
    virtual void OnPull(float from, float to);
    /// The finger has lifted. It is for this to arm again.
    virtual Routine EndPull() = 0;

    /// Gives slots of the prop the look of the chosen slime.
    void Dress(std::initializer_list<std::string_view> slots);
    /// Brings a hand to the pressed point, where it takes hold of the slime.
    Tween Reach(Ref<Object> hand, Vec2 pos);
    /// Stands the prop at the start of an animation, for the finger to move.
    void Hold(std::string_view animation);
    /// Plays an animation of the prop to its end.
    Routine Act(std::string animation);
    Tween SpringPropBack();
    Tween SpringSlimeBack();

    float _pullAnimProgress = 0;
    float topProgress = 1;
    /// Played each time the pull gets under way.
    std::string_view crossingSound;

private:
    void Update() override;
    void PullSlime();
    void SetPullAnimProgress(float p);
    void SetSlimeAnimProgress(float p);

    bool _canPull = false;
    Vec2 _pullPrevPos{0};
};

}  // namespace quillabo::Level4
