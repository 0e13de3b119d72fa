// Three ways to stretch the slime: a pinched slice, a racket that lifts strands, and a whole fistful.
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "play/scrub_operation.h"
#include "play/slime_surface.h"
#include "shell/steps/common.h"

namespace quillabo::Level4 {
namespace {

constexpr float returnTime = 0.2f;

}  // namespace

/// Pulling a slice. Every release counts.
class SlimeOperation2 final : public ScrubOperation {
public:
    static void Describe(Description& d) { ScrubOperation::Describe(d, "pull"); }
    SlimeOperation2() {
        // PullSlime clamps to this, so the pull stops just short of the animation's end: at 1.98 s
        // of one that lasts 2 s.
        topProgress = 0.99f;
        crossingSound = "slice";
    }

    void StartGame() override { Run(BringHand()); }

private:
    Routine BringHand() {
        // The place to which EndPull sends the prop, taken before MoveIn moves it.
        _cacheHandPos = prop->position();
        co_await Common::MoveIn(prop, {}, /*punchScale=*/false);
        Dress({"lv1_pull"});
        _canHit = true;
        Prompt("op2SlimeVo");
        handTip->SetActive(true);
    }

    // The pull begins while the prop is still on its way to the finger; SlimeOperation8 waits for
    // its hand to arrive.
    void HitOnSlime(Vec2 pos) override {
        Reach(prop, pos);
        BeginPull();
    }

    // Both springs take the same time, so waiting for the prop's is enough before the plop. The
    // way home is not awaited: a new press may catch the prop there, and Reach then ends that
    // move.
    Routine EndPull() override {
        Effect("slice");
        SpringSlimeBack();
        co_await SpringPropBack();
        surface()->Plop();
        tween::Move(prop, _cacheHandPos, returnTime);
        _canHit = true;
        CountAction();
    }

    Vec3 _cacheHandPos{0};
};

/// The racket.
class SlimeOperation4 final : public ScrubOperation {
public:
    static void Describe(Description& d) { ScrubOperation::Describe(d, "racket"); }
    SlimeOperation4() { crossingSound = "slime_sticky"; }

    void StartGame() override {
        handTip->SetActive(true);
        Run(Restart());
        Prompt("op3SlimeVo");
    }

private:
    static constexpr float farEnough = 0.8f;

    void Start() override {
        ScrubOperation::Start();
        Dress({"racket_1", "racket_2", "lv1_slime", "stumps", "drips"});
    }

    // Plays the racket's entry, then holds "2work" for the finger to scrub. Presses are refused
    // until that pose is in place.
    Routine Restart() {
        co_await Act("1work");
        Hold("2work");
        _canHit = true;
    }

    // The racket does not go to the finger, so the slime stays gripped where Start gripped it.
    void HitOnSlime(Vec2) override { BeginPull(); }

    Routine EndPull() override {
        Effect("press_in");
        SpringSlimeBack();
        // Let go at 0.75, the racket springs back and nothing counts; at 0.8 or more it plays
        // "3work" and the pull counts.
        if (_pullAnimProgress < farEnough) {
            co_await SpringPropBack();
            _canHit = true;
            co_return;
        }
        co_await Act("3work");
        // No spring has brought the progress down on this path. Left as it was, the next pull
        // would jump from there instead of starting with "2work" at its beginning.
        _pullAnimProgress = 0;
        Run(Restart());
        CountAction();
    }
};

/// Pulling with one hand.
class SlimeOperation8 final : public ScrubOperation {
public:
    static void Describe(Description& d) {
        ScrubOperation::Describe(d, "grab");
        d.Field("hand", &SlimeOperation8::hand);
    }

    Ref<Object> hand;

    void StartGame() override { Run(BringHand()); }

private:
    static constexpr float farEnough = 0.7f;

    void Start() override {
        ScrubOperation::Start();
        _cacheHandPos = hand->position();
        Dress({"lv1_slime_1", "lv1_slime_2", "stump", "drip"});
    }

    Routine BringHand() {
        co_await Act("1");
        _canHit = true;
        Prompt("op8SlimeVo");
        handTip->SetActive(true);
    }

    void HitOnSlime(Vec2 pos) override { Run(Grab(pos)); }

    // Until the hand arrives, both _canHit and _canPull are false, so Update neither takes another
    // press nor pulls.
    Routine Grab(Vec2 pos) {
        _canHit = false;
        prop->timeScale = 1;
        prop->Play("2");
        Effect("squish");
        bool isHitting = true;
        for (Tween reach = Reach(hand, pos); reach.active();) {
            co_await NextFrame();
            // A release during the reach is remembered, and EndPull then runs without a pull: the
            // progress is still 0, so nothing counts.
            if (world().Get<Input>().pointerUp()) isHitting = false;
        }
        Hold("3");
        if (isHitting) {
            BeginPull();
        } else {
            co_await EndPull();
        }
    }

    /// The hint stays until the release.
    void OnPull(float, float) override {}

    Routine EndPull() override {
        if (_pullAnimProgress > underWay) handTip->SetActive(false);
        // Decided before the progress is put back to 0, which happens before CountAction on both
        // paths. A pull of 0.75 counts, one of 0.65 does not.
        bool counts = _pullAnimProgress >= farEnough;
        SpringSlimeBack();
        if (counts) {
            co_await Act("4");
        } else {
            co_await SpringPropBack();
        }
        tween::Move(hand, _cacheHandPos, returnTime);
        co_await Act("1");
        _pullAnimProgress = 0;
        if (counts) CountAction();
        // Armed last, when "1" has played out and the progress is 0 again, so a new grab cannot
        // overlap this one's end.
        _canHit = true;
    }

    Vec3 _cacheHandPos{0};
};

QUILLABO_COMPONENT(SlimeOperation2);
QUILLABO_COMPONENT(SlimeOperation4);
QUILLABO_COMPONENT(SlimeOperation8);

}  // namespace quillabo::Level4
