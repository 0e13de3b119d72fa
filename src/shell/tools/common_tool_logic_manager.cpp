/*
 * Works on a tool's current target in small steps: each call adds a little, and the sum is kept
 * between calls in HandleTarget components or in the slot's own alpha. Once a target has had
 * enough, it is removed from the tool, which is sent home after its last one. The two move
 * handlers instead glide the tool to the target while a block layer is up. All of them need the
 * tool to have a current target when called.
 */
#include "shell/tools/common_tool_logic_manager.h"

#include "core/audio/audio_manager.h"
#include "core/bone2d/bone2d_extensions.h"
#include "core/bone2d/world_displays.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "interaction/touch/handle_target.h"
#include "shell/loading/block_layer.h"
#include "shell/pages/game_page_manager.h"
#include "shell/tools/tool_progress.h"

namespace quillabo {
namespace {

using Manager = CommonToolLogicManager;
using Tool = Manager::Tool;
using Callback = Manager::Callback;

constexpr float hookedOff = 0.99f, shakeTime = 0.2f;
constexpr Vec3 shakeStrength{0.2f, 0.1f, 0};
constexpr float fallTime = 0.5f, fallDepth = 0.5f, vanishTime = 0.1f, shrinkTime = 0.2f;
constexpr float combStroke = 0.01f, combed = 2;
/// A slot that is this faint counts as erased.
constexpr float faint = 0.3f;
constexpr float slotFadeTime = 0.5f, approachTime = 0.2f;

// Dereferences the current target unchecked, so it must not be used once that target has been
// removed.
Object& TargetOf(Tool tool) {
    return tool->currentCollider()->object();
}

Ref<Slot> SlotOf(Tool tool) {
    return TargetOf(tool).parent()->Require<Slot>();
}

void HideHints(Tool tool) {
    for (const char* name : {"Arrow", "UIArrow"})
        if (Ref<Object> hint = TargetOf(tool).TryFind(name)) hint->SetActive(false);
}

void Reward(World& world, Vec3 position) {
    // Without a page or its particles, only the sound plays.
    if (auto page = GamePageManager::gamePageInstance(world); page && page->quanpingsmallParticle) {
        page->quanpingsmallParticle->object().setPosition(position);
        page->quanpingsmallParticle->Play();
    }
    AudioManager::Instance(world).PlaySoundEffect("UI/shiny");
}

void SendHome(Tool tool, Callback done) {
    // Listening first, since a tool that does not glide is home at once.
    if (done) tool->drager()->OnTweenOverAction.Add(tool, std::move(done));
    tool->drager()->BackPosition();
}

void FinishTarget(Tool tool, const Callback& done, bool destroy) {
    // Read first, because the removal clears the current target and may destroy its object.
    Vec3 position = TargetOf(tool).position();
    // Capturing by reference works because the callback is run during this call or not at all.
    tool->RemoveCurrentCollider([&] { SendHome(tool, done); }, destroy);
    Reward(tool->world(), position);
}

/// Adds to the work done on all of the tool's targets, and shows that until the drag ends.
void AddWork(Tool tool, float delta, float workPerTarget) {
    World& world = tool->world();
    auto total = tool->object().GetOrAdd<HandleTarget>();
    // The flag on the tool's own HandleTarget makes sure the listener is added once, not at every
    // step.
    if (!std::exchange(total->userBool, true)) tool->onToolEnd.Add(tool, [&world] { HideToolProgress(world); });
    total->userFloat += delta;
    // Three targets at 0.5 each need 1.5, so a sum of 0.75 shows the bar half full.
    float needed = static_cast<float>(tool->totalColliderCount()) * workPerTarget;
    ShowToolProgress(world, tool->name(), total->userFloat / needed);
}

void Tug(Ref<HandleTarget> target) {
    // The flag marks a shake in progress. Steps that arrive meanwhile start no second shake or
    // sound, though their delta still counts in the caller.
    if (std::exchange(target->userBool, true)) return;
    tween::ShakePosition(target->object().parent()->Child(0), shakeStrength, shakeTime, {.vibrato = 30})
        .OnComplete(target, [target] { target->userBool = false; });
    AudioManager::Instance(target->world()).PlaySoundEffect("clip");
}

/// Ends as the fall does.
Tween Vanish(Ref<Object> piece) {
    // The delay and the tween add up to the fall: 0.4 + 0.1 for the two fades, 0.3 + 0.2 for the
    // shrink. The caller destroys the piece when this completes, so a shorter sum would cut the
    // fall off.
    if (auto sprite = piece->Get<SpriteRenderer>())
        return tween::Fade(sprite, 0, vanishTime).SetDelay(fallTime - vanishTime);
    if (auto frame = piece->Get<Bone2D::SpriteFrame>())
        return tween::Tint(frame, Color::clear, vanishTime).SetDelay(fallTime - vanishTime);
    return tween::Scale(piece, 0.0f, shrinkTime).SetDelay(fallTime - shrinkTime);
}

void DropCopyOfDisplay(Ref<Object> holder) {
    // The piece to copy is the holder's child that bears the holder's own name.
    Ref<Object> piece = holder->Find(holder->name)->Clone(holder);
    tween::Rotate(piece, 360.0f, fallTime).Relative();
    tween::Jump(piece, piece->position() - Vec3(0, fallDepth, 0), {}, fallTime);
    Vanish(piece).OnComplete([piece] { piece->Destroy(); });
}

}  // namespace

QUILLABO_COMPONENT(CommonToolLogicManager);

void Manager::HandleHookTool(Tool tool, Callback doneCallback, float delta) {
    HideHints(tool);
    auto target = TargetOf(tool).GetOrAdd<HandleTarget>();
    Tug(target);
    // The same delta goes into two sums: this one decides when the target comes off, the one in
    // AddWork fills the bar for all targets together. At 0.25 a call, the fourth reaches 1 and
    // passes the test below.
    target->userFloat += delta;
    AddWork(tool, delta, 1);
    if (target->userFloat <= hookedOff) return;

    // Must come before the slot is cleared, while the display is still there to be copied.
    DropCopyOfDisplay(target->object().parent());
    auto slot = target->object().GetInParents<Slot>();
    slot->color = Color::clear;
    slot->setDisplayIndex(-1);
    // The position is stored as the lambda is made, before the target is destroyed. Unlike in
    // FinishTarget, the reward comes only with the last target.
    tool->RemoveCurrentCollider([&, position = target->position()] {
        SendHome(tool, doneCallback);
        Reward(world(), position);
        HideToolProgress(world());
    });
}

void Manager::HandleCombHair(Tool tool, Callback doneCallback) {
    HideHints(tool);
    float work = TargetOf(tool).GetOrAdd<HandleTarget>()->userFloat += combStroke;
    // The running sum picks the display by rounding: 0.3 gives 0, 0.6 gives 1 and 1.6 gives 2.
    SlotOf(tool)->setDisplayIndex(static_cast<int>(std::nearbyint(work)));
    ShowToolProgress(world(), tool->name(), work / combed);
    // The sum of the strokes falls a hair short.
    if (work < combed - combStroke / 2) return;
    // The slot is found through the target, so its fade has to start before FinishTarget destroys
    // that target.
    Bone2DExtensions::DOColor(SlotOf(tool), Color::clear, slotFadeTime);
    FinishTarget(tool, doneCallback, /*destroy=*/true);
}

void Manager::HandleEraseSlot(Tool tool, Callback doneCallback, float delta, bool destoryCollider) {
    HideHints(tool);
    AddWork(tool, delta, 1 - faint);
    Ref<Slot> slot = SlotOf(tool);
    // With a delta of 0.25, a full slot goes to 0.75, then 0.5; the third call would leave 0.25,
    // so it finishes the target and fades out what remains.
    if (slot->color.a - delta > faint) {
        slot->color.a -= delta;
    } else {
        Bone2DExtensions::DOColor(slot, Color::clear, slotFadeTime);
        FinishTarget(tool, doneCallback, destoryCollider);
    }
}

void Manager::HandleDisplaySlot(Tool tool, Callback doneCallback, float delta, bool destoryCollider) {
    Ref<Slot> slot = SlotOf(tool);
    float alpha = slot->color.a + delta;
    // The bar follows this one slot's alpha, not the sum over all targets, and is shown under the
    // target's name as well as the tool's.
    ShowToolProgress(world(), tool->name() + TargetOf(tool).name, alpha);
    slot->color.a = std::min(alpha, 1.0f);
    // Tests the sum before clamping: 0.75 plus 0.5 is stored as 1 and finishes the target.
    if (alpha >= 1) FinishTarget(tool, doneCallback, destoryCollider);
}

void Manager::HandleMoveToTarget(Tool tool, Callback arrivedCallback, float duration, Vec3 offset) {
    HideHints(tool);
    tool->SetDragEnable(false);
    // Measured from the probe, so the probe lands on the target, not the tool's origin. With the
    // probe at x = 2, the target at 5 and an offset of 1, the tool moves by 4.
    Vec3 way = TargetOf(tool).position() - tool->drager()->probePosition();
    BlockLayer::Show(world());
    tween::Move(tool, way + offset, duration).Relative().OnComplete(this, [this, arrivedCallback] {
        // Lifted before the callback, so whatever that starts does not run under the block.
        BlockLayer::Remove(world());
        if (arrivedCallback) arrivedCallback();
    });
}

void Manager::HandleMoveToTargetAndPlayAnimation(Tool tool, Callback doneCallback, std::string playAnim,
                                                 std::string standbyAnim) {
    auto rig = tool->object().GetInChildren<Armature>();
    // Runs when the animation is over, long after this method has returned, so everything is
    // captured by copy and the target's position is read now. The target itself is not removed
    // from the tool.
    auto played = [=, position = TargetOf(tool).position()] {
        rig->PlayAnimation(standbyAnim);
        Reward(tool->world(), position);
        SendHome(tool, doneCallback);
    };
    HandleMoveToTarget(tool, [=] { rig->PlayAnimation(playAnim, 0, played); }, approachTime, Vec3(0));
}

}  // namespace quillabo
