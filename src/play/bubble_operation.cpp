// Blowing a bubble, and popping it with a lollipop.
#include "core/util/display_objects.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "interaction/touch/sprite_drag.h"
#include "play/scrub_operation.h"
#include "shell/steps/common.h"

namespace quillabo::Level4 {

// One round runs from a hit to a popped bubble. `HitOnSlime` begins the pull, and `EndPull` either
// springs the prop back or goes through `PokeBubble` and counts the action. Both ways end by
// setting `_canHit` for the next round.
class SlimeOperation6 final : public ScrubOperation {
public:
    static void Describe(Description& d) {
        ScrubOperation::Describe(d, "bubble");
        d.Field("bubbleTarget", &SlimeOperation6::bubbleTarget);
        d.Field("toolLollipop", &SlimeOperation6::toolLollipop);
    }

    Ref<Collider> bubbleTarget;
    Ref<SpriteDrag> toolLollipop;

    void StartGame() override { Run(Appear()); }

private:
    static constexpr int slimeSlots = 7;
    static constexpr float farEnough = 0.7f, aimTime = 0.2f;

    void Start() override {
        ScrubOperation::Start();
        for (int slot = 1; slot <= slimeSlots; ++slot) Dress({fmt::format("lv1_{}", slot)});
    }

    Routine Appear() {
        co_await Act("1");
        _canHit = true;
        handTip->SetActive(true);
    }

    void HitOnSlime(Vec2) override {
        Hold("2");
        BeginPull();
        Effect("roll");
    }

    Routine EndPull() override {
        SpringSlimeBack();
        // A pull that reached 0.69 springs back and is not counted; from 0.7 on the bubble is
        // blown.
        if (_pullAnimProgress < farEnough) {
            co_await SpringPropBack();
        } else {
            co_await PokeBubble();
            CountAction();
        }
        _canHit = true;
    }

    Routine PokeBubble() {
        // Queued before the animation is awaited, so that it sounds 0.7 s into it and not after
        // its end.
        Effect("bubble", /*delay=*/0.7f);
        co_await Act("3");
        prop->Loop("4standby");
        // The exchange returns the old flag while setting it, so the prompt is asked for in the
        // first round only.
        if (!std::exchange(_playUseLollipopVo, true)) Prompt("useLollipopVo");

        // The last one switches itself off as it leaves, and would take this one with it.
        co_await Until([this] { return !lollipopLeaving.running(); });
        toolLollipop->object().setLocalScale(Vec3(1));
        co_await Common::MoveIn(toolLollipop);
        co_await Common::WaitSpriteDragHoverToolHoverEnterTarget(toolLollipop, bubbleTarget);

        // Measured from the probe, but applied as a relative move of the whole tool, so that the
        // tip is what gets aimed. With the target at (3, 2) and the probe at (1, 1) the shift is
        // (2.5, 2); if the tool is already upright, the probe ends at (3.5, 3).
        Vec2 toSkin = Vec2(bubbleTarget->position() - toolLollipop->probePosition()) + Vec2(0.5f, 1);
        tween::LocalRotate(toolLollipop, 0.0f, aimTime);
        co_await tween::Move(toolLollipop, Vec3(toSkin, 0), aimTime).Relative();

        // Not awaited, so the lollipop leaves while the slime's animations play. The handle is
        // kept for the next round to wait on.
        lollipopLeaving = Run(JabAndLeave());
        Sound("useLollipop");
        Sound("slimeBubbleBoom", /*delay=*/0.2f);
        co_await Act("4");
        co_await Act("1");
        _pullAnimProgress = 0;
    }

    Routine JabAndLeave() {
        co_await Common::ScaleAnim(toolLollipop, /*duration=*/0.7f, /*scaleVar=*/-0.1f);
        toolLollipop->EndDragAndBackPosition();
        // Sliding out before the glide back has finished would set two tweens on the same
        // position.
        co_await Until([this] { return !tween::IsTweening(toolLollipop->object()); });
        co_await Common::MoveOut(toolLollipop);
        auto looks = toolLollipop->Find<DisplayObjects>("lollipop");
        // Changed once the lollipop has left, so the next round brings in another look. With three
        // looks the index goes 0, 1, 2 and back to 0.
        looks->ChangeDisplayWithIndex((looks->displayIndex + 1) % looks->object().childCount());
    }

    bool _playUseLollipopVo = false;
    RoutineHandle lollipopLeaving;
};

QUILLABO_COMPONENT(SlimeOperation6);

}  // namespace quillabo::Level4
