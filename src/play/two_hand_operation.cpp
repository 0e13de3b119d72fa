// Stretching the slime between two hands. Each of two handles carries a hand and the edge of the slime that it holds.
#include "core/bone2d/armature.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "interaction/touch/sprite_drag.h"
#include "play/play_operation.h"

namespace quillabo::Level4 {

// Start moves the hands under the handles and out to the sides with dragging off. StartGame then
// runs TakeHold, which slides them in, ties the edges of the slime to the handles and turns
// dragging on. After that each finished drag, on either handle, counts as one action in EndPull.
class SlimeOperation5 final : public PlayOperation {
public:
    static void Describe(Description& d) {
        PlayOperation::Describe(d);
        d.Field("pull2", &SlimeOperation5::pull2);
        d.Field("leftDrag", &SlimeOperation5::leftDrag);
        d.Field("rightDrag", &SlimeOperation5::rightDrag);
        d.Field("handTips", &SlimeOperation5::handTips);
    }

    /// Its slot "slime" has two displays for each slime: fresh, and well pulled.
    Ref<Armature> pull2;
    Ref<SpriteDrag> leftDrag, rightDrag;
    /// Child 0 is for the left handle, child 1 for the right.
    Ref<Object> handTips;

    void StartGame() override { Run(TakeHold()); }

private:
    static constexpr float handsOutside = 3, slideTime = 0.5f;

    void Start() override {
        PlayOperation::Start();
        // The numbering runs against the sides: hand_2 is the left hand and hand_1 the right.
        _handLeft = pull2->object().Find<Object>("root/bone/hand_2");
        _handRight = pull2->object().Find<Object>("root/bone/hand_1");
        _slimeLeft = pull2->object().Find<Object>("root/bone/slime/slime4");
        _slimeRight = pull2->object().Find<Object>("root/bone/slime/slime11");
        SetUpHandle(leftDrag, _handLeft, -handsOutside, handTips->Child(0));
        SetUpHandle(rightDrag, _handRight, handsOutside, handTips->Child(1));
        // Displays come in pairs, the fresh one first: slimeIndex 3 gives display 6 here, and 7
        // once it is well pulled.
        pull2->ChangeSlotDisplayIndex("slime", 2 * _gaming->slimeIndex);
    }

    void SetUpHandle(Ref<SpriteDrag> handle, Ref<Object> hand, float outside, Ref<Object> hint) {
        hand->SetParent(handle);
        // Done after the change of parent, so that this shift and the opposite relative slide in
        // TakeHold are measured in the same space and cancel out: -3 here, +3 there.
        hand->setLocalPosition(hand->localPosition() + Vec3(outside, 0, 0));
        handle->setTouchEnable(false);
        handle->OnBeginDragAction.Add(this, [this, hint](Ref<SpriteDrag>) {
            hint->SetActive(false);
            Effect("stretch");
        });
        handle->OnEndDragAction.Add(this, [this](Ref<SpriteDrag>) { EndPull(); });
    }

    Routine TakeHold() {
        // Not awaited, so both hands move together. They take the same time, so waiting for the
        // right one covers both.
        tween::LocalMoveX(_handLeft, handsOutside, slideTime).Relative();
        co_await tween::LocalMoveX(_handRight, -handsOutside, slideTime).Relative();
        // Only now that the hands have arrived do the edges join the handles; from here a drag
        // moves hand and edge as one.
        _slimeLeft->SetParent(leftDrag);
        _slimeRight->SetParent(rightDrag);
        leftDrag->setTouchEnable(true);
        rightDrag->setTouchEnable(true);
        handTips->SetActive(true);
        Prompt("op5SlimeVo");
    }

    void EndPull() {
        CountAction();
        if (actionsLeft() == 1) pull2->ChangeSlotDisplayIndex("slime", 2 * _gaming->slimeIndex + 1);
        Effect("stretch");
    }

    Ref<Object> _handLeft, _handRight, _slimeLeft, _slimeRight;
};

QUILLABO_COMPONENT(SlimeOperation5);

}  // namespace quillabo::Level4
