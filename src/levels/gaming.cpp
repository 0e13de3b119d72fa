/*
 * Runs the recipe's steps one after the other as coroutines, then starts loading the next scene
 * and saves the progress. The hints are passed on to the page's UI controller. The waits for a tap
 * move a shared touch area into place, so one area can serve only one wait at a time. The waits
 * for a rub raise the alpha of slots from a hover callback and report it through messenger events
 * under the tool's name.
 */
#include "levels/gaming.h"

#include "core/audio/audio_util.h"
#include "core/events/messenger.h"
#include "core/progress/progress_store.h"
#include "interaction/touch/handle_target.h"
#include "interaction/touch/sprite_touch.h"
#include "levels/level_page_manager.h"
#include "levels/recipe_step.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/loading/loading.h"
#include "shell/steps/common.h"

namespace quillabo {
namespace {

using HoverListener = Ref<SpriteDragHoverListener>;

// Needs a page manager in the world, as the instance is dereferenced at once.
LevelPageManager& Page(World& world) {
    return *LevelPageManager::Instance(world);
}

}  // namespace

void Gaming::Describe(Description& d) {
    d.Field("commonPourDuration", &Gaming::commonPourDuration);
    d.Field("commonMove2TargetDuration", &Gaming::commonMove2TargetDuration);
    d.Field("HoverFadeSpeed", &Gaming::HoverFadeSpeed);
    d.Field("bgs", &Gaming::bgs);
    d.Field("makeSlimeStep1", &Gaming::makeSlimeStep1);
    d.Field("makeSlimeStep2", &Gaming::makeSlimeStep2);
    d.Field("hiddenTouch", &Gaming::hiddenTouch);
    d.Field("bigHiddenTouch", &Gaming::bigHiddenTouch);
    d.Field("bigStar", &Gaming::bigStar);
    d.Field("circleIndicator", &Gaming::circleIndicator);
}

// Not in Start: with nothing to preload, the page may start the flow before that.
void Gaming::Awake() {
    AudioUtil::Init(world(), fmt::format("level{}", level));
}

Routine Gaming::StartGameFlow() {
    co_await makeSlimeStep1->GameFlow();
    if (makeSlimeStep2) co_await makeSlimeStep2->GameFlow();

    Loading::Create(world(), "Level4", handOverDelay)->isFastLoading = true;
    ProgressStore& progress = ProgressStore::instance(world());
    // The steps have returned by now, so a recipe that is left halfway doesn't move the progress
    // on. Level 1 stores 2.
    progress.currentLv = level + 1;
    progress.SaveCurrentlv();
}

// ---- Hints

void Gaming::ShowHandTip(Vec3 startPos, Vec3 endPos, float dt) {
    Page(world()).uiController()->ShowHandTip(startPos, endPos, dt);
}

void Gaming::HideHandTip() {
    Page(world()).uiController()->HideHandTip();
}

void Gaming::ShowHandClickTip(Vec3 clickPos) {
    Page(world()).uiController()->ShowHandClickTip(clickPos);
}

void Gaming::HideHandClickTip() {
    Page(world()).uiController()->HideHandClickTip();
}

void Gaming::ShowCircleIndicator(Ref<Object> t) {
    // Placed before it is switched on, so that it doesn't show at its previous place.
    circleIndicator->setPosition(t->position());
    circleIndicator->SetActive(true);
}

void Gaming::HideCircleIndicator() {
    circleIndicator->SetActive(false);
}

// ---- Taps and swipes

Routine Gaming::WaitHiddenTouch(Ref<Object> pos, Callback callback, bool showUiClick) {
    if (showUiClick) ShowHandClickTip(pos->position());
    hiddenTouch->object().setPosition(pos->position());
    co_await Common::WaitSpriteTouchDown(hiddenTouch, std::move(callback));
    // Without `showUiClick` a hint that the caller has put up stays on screen.
    if (showUiClick) HideHandClickTip();
}

Routine Gaming::WaitBigHiddenTouch(Ref<Object> pos, Callback callback) {
    bigHiddenTouch->object().setPosition(pos->position());
    co_await Common::WaitSpriteTouchDown(bigHiddenTouch, std::move(callback));
    HideHandTip();
}

// ---- Rubs

Routine Gaming::WaitSpriteDragHoverToolHoverInTargetSlot(Ref<Object> tool, Ref<Slot> targetSlot, float speedScale) {
    // Added at each hover callback: 0.01 with a `speedScale` of 2 gives 0.02, so an empty slot is
    // full after about 50 of them.
    const float rate = HoverFadeSpeed * speedScale;
    Ref<Collider> target = targetSlot->object().GetInChildren<Collider>();
    // Read before the rub, because the target is destroyed when the slot is full and the particle
    // still has to go there.
    const Vec3 place = target->position();

    Messenger::DispatchEvent(world(), events::showProgress, tool->name);
    co_await Common::WaitSpriteDragHoverToolHoverInTarget(tool, target, [&](HoverListener listener) {
        targetSlot->color.a += rate;
        if (targetSlot->color.a >= 1) listener->RemoveSpecifiedTarget(target, /*destroy=*/true);
        Messenger::DispatchEvent(world(), events::setProgress, tool->name, targetSlot->color.a);
    });
    Page(world()).PlaySmallParticleAt(place);
}

Routine Gaming::WaitSpriteDragHoverToolHoverInSlotTargets(Ref<Object> tool, ColliderList targets, float speedScale,
                                                          bool newParticle) {
    const float rate = HoverFadeSpeed * speedScale;
    const auto count = static_cast<float>(targets.size());
    Ref<HandleTarget> tally = tool->GetOrAdd<HandleTarget>();

    // Borrows the locals of this coroutine. They outlive it because the wait is awaited below; a
    // wait that was merely started would be left with dangling references.
    auto stroke = [&](HoverListener listener, Ref<Object> target) {
        // Not simply its parent: some targets lie under their slot's picture.
        Ref<Slot> slot = target->GetInParents<Slot>();
        slot->color.a += rate;
        if (slot->color.a >= 1) {
            // Comes before the removal, which destroys the object that the particle is placed by.
            Page(world()).PlaySmallParticleAt(target, newParticle);
            listener->RemoveSpecifiedTarget(target, /*destroy=*/true);
        }
        // Progress is the sum over all targets, each worth about 1 if its slot starts empty. With
        // 4 targets, one full slot and one half full make 1.5 / 4 = 0.375.
        tally->userFloat += rate;
        Messenger::DispatchEvent(world(), events::setProgress, tool->name, tally->userFloat / count);
    };
    Messenger::DispatchEvent(world(), events::showProgress, tool->name);
    co_await Common::WaitSpriteDragHoverToolHoverInTargets(tool, targets, stroke);
}

}  // namespace quillabo
