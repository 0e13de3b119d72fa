// Poking holes and making hand prints: a hand dips onto each tapped point and leaves a mark, which fades away.
#include "core/util/display_sprite_frames.h"
#include "core/util/skeletal_anim_extensions.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "play/play_operation.h"
#include "play/slime_surface.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/steps/common.h"

namespace quillabo::Level4 {

// StartGame brings the hand in and arms; from then on a tap starts Press, which runs the
// subclass's LeaveMark beside the hand's movement. Subclasses fill `marks` in Start and choose
// when a tap counts.
class PressOperation : public PlayOperation {
public:
    Ref<Object> hand;

    void StartGame() override { Run(BringHand()); }

protected:
    // Marks start at least 0.3 s apart, the hand's reach, and stay out for 0.2 + 1 + 2 = 3.2 s, so
    // about ten can be out at once.
    static constexpr int preparedMarks = 10;

    explicit PressOperation(std::string_view prompt) : prompt(prompt) {}

    // _canHit stays true during a press, so a new tap may interrupt the last one: its routine and
    // the hand's move are both ended, and the hand sets off from where it is. If that happens
    // before the hand has arrived, the earlier tap leaves no mark.
    void HitOnSlime(Vec2 pos) override {
        overlay()->HideHandClickTip();
        handPath.Stop();
        tween::Kill(hand);
        handPath = Run(Press(Vec3(pos, _cacheHandPos.z)));
    }

    virtual Routine LeaveMark(Vec3 at) = 0;

    /// A mark swells, stays for a moment, and fades while it settles to its last size.
    Routine ShowMark(Ref<Object> mark, float size, float lastSize) {
        constexpr float growTime = 0.2f, stayTime = 1, fadeTime = 2;
        auto sprite = mark->GetInChildren<SpriteRenderer>();
        co_await tween::Scale(mark, size, growTime);
        // Not awaited: the fade runs beside the scaling below, with the same delay and length, so
        // both end together.
        tween::Fade(sprite, 0, fadeTime).SetDelay(stayTime);
        co_await tween::Scale(mark, lastSize, fadeTime).SetDelay(stayTime);
        // The fade has left the sprite transparent; without this the mark would come out of the
        // pool invisible.
        sprite->setColor(Color());
        marks.Return(mark);
    }

    ObjectPool marks;

private:
    void Update() override {
        if (_canHit) CheckHitOnSlime();
    }

    Routine BringHand() {
        co_await Common::MoveIn(hand);
        // Read after the move in, as the place to return to and the depth at which the hand moves.
        // Taps are accepted from the next line on, so Press does not see it unset.
        _cacheHandPos = hand->position();
        _canHit = true;
        Prompt(prompt);
        overlay()->ShowHandClickTip(_gaming->slime->position());
    }

    // The slime gives way and the mark appears when the hand is above the point, 0.3 s after the
    // tap. The mark then swells for 0.2 s, as long as the hand takes to dip and rise again.
    Routine Press(Vec3 pos) {
        constexpr float reachTime = 0.3f, dipTime = 0.1f, returnTime = 0.2f;
        const Vec3 above = pos + Vec3(0, 0.2f, 0), behindHand = pos + Vec3(0, 0, 0.01f);
        co_await tween::Move(hand, above, reachTime);
        SkeletalAnimExtensions::PlayAnimation(_gaming->slime, "3work", false);
        surface()->Press(pos, touchRadius);
        // A routine of its own, so a tap that stops handPath does not cut off a mark that is
        // already fading.
        Run(LeaveMark(behindHand));
        co_await tween::Move(hand, pos, dipTime);
        co_await tween::Move(hand, above, dipTime);
        co_await tween::Move(hand, _cacheHandPos, returnTime);
    }

    // A view, not a copy: the text must outlive the operation, as the literals passed by both
    // subclasses do.
    const std::string_view prompt;
    Vec3 _cacheHandPos{0};
    RoutineHandle handPath;
};

/// Poking holes. A tap counts at once.
class SlimeOperation1 final : public PressOperation {
public:
    static void Describe(Description& d) {
        PlayOperation::Describe(d);
        // The inherited `hand` is described as "pokeHand" here, but as "hand" in SlimeOperation7.
        d.Field<PressOperation, Ref<Object>>("pokeHand", &PressOperation::hand);
        d.Field("pokeHeartPar", &SlimeOperation1::pokeHeartPar);
    }
    SlimeOperation1() : PressOperation("op1SlimeVo") {}

    Ref<ParticleSystem> pokeHeartPar;

private:
    void Start() override {
        // Sets _gaming, which the next line reads.
        PlayOperation::Start();
        marks.Prepare(_gaming->hole, preparedMarks, object());
        hearts.Prepare(pokeHeartPar, preparedMarks, object());
    }

    // The tap counts even if the next one comes before the hand has reached its point.
    void HitOnSlime(Vec2 pos) override {
        PressOperation::HitOnSlime(pos);
        CountAction();
    }

    Routine LeaveMark(Vec3 at) override {
        Sound("pokeAHole");
        auto hole = marks.Take();
        hole->setPosition(at);
        Run(BurstHearts(at));
        co_await ShowMark(hole, /*size=*/1, /*lastSize=*/0.3f);
        // ShowMark ends at 0.3; from 0 the hole can swell out of nothing at its next use.
        hole->setLocalScale(Vec3(0));
    }

    Routine BurstHearts(Vec3 at) {
        constexpr float burstTime = 1.5f;
        auto burst = hearts.Take();
        burst->setPosition(at);
        burst->Require<ParticleSystem>()->Play();
        co_await Seconds(burstTime);
        hearts.Return(burst);
    }

    ObjectPool hearts;
};

/// Hand prints. One counts when it has faded.
class SlimeOperation7 final : public PressOperation {
public:
    static void Describe(Description& d) {
        PlayOperation::Describe(d);
        d.Field<PressOperation, Ref<Object>>("hand", &PressOperation::hand);
    }
    SlimeOperation7() : PressOperation("op7SlimeVo") {}

private:
    void Start() override {
        PlayOperation::Start();
        marks.Prepare(_gaming->print, preparedMarks, object());
    }

    Routine LeaveMark(Vec3 at) override {
        Effect("palm");
        auto print = marks.Take();
        print->setPosition(at);
        co_await ShowMark(print, /*size=*/1.1f, /*lastSize=*/1);
        // Reached about 3.5 s after the tap: 0.3 s of reach and 3.2 s of mark. A press that is
        // interrupted before its mark does not get here.
        CountAction();
    }
};

QUILLABO_COMPONENT(SlimeOperation1);
QUILLABO_COMPONENT(SlimeOperation7);

}  // namespace quillabo::Level4
