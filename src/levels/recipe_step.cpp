// A step's surroundings: its tools, slots, sounds, rewards and stages.
#include "levels/recipe_step.h"

#include "bridge/ads/game_helper.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_util.h"
#include "core/events/messenger.h"
#include "core/progress/progress_store.h"
#include "interaction/touch/sprite_drag_effect.h"
#include "levels/level_page_manager.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/widgets/mask_cross_fade.h"

namespace quillabo {
namespace {

constexpr float crossFadeTime = 0.5f;
/// How far a tool comes forward while it is carried.
constexpr float carryDepth = -1;

// Leaves the tool inert: its collider is off and touch is disabled, so the child can't move it
// until `Arm` turns both on.
void InitTool(SpriteDrag& drag) {
    Object& tool = drag.object();
    auto area = tool.Require<Collider>();
    area->setEnabled(false);
    area->isTrigger = true;
    // The tool goes on the same layer that its drag ray is masked to below, while the drop ray
    // looks at the targets' layer. Change one without the other and the ray no longer meets the
    // tool.
    tool.layer = Layer::SpriteDrag;

    drag.dragRayCastMask = Layer::SpriteDrag;
    drag.dropRayCastMask = Layer::HandleTarget;
    drag.sendHoverEvent = drag.releaseAutoBack = true;
    drag.backEffect = SpriteDrag::DragBackEffect::TweenPosition;
    drag.setTouchEnable(false);
    drag.dragOffsetZ = carryDepth;
    // GetOrAdd keeps a component that the tool already carries. `Arm` requires the listener, and
    // `WorkOn`, `WorkOff` and `WorkSoundOnce` require the effect, so both must be in place before
    // a flow uses the tool.
    tool.GetOrAdd<SpriteDragHoverListener>();
    tool.GetOrAdd<SpriteDragEffect>();

    // The tool template's probe comes before the tool's own children, which sub-steps count from 0.
    if (Ref<Object> tip = tool.TryFind("tip")) tip->SetAsLastSibling();
}

}  // namespace

void RecipeStep::Describe(Description& d) {
    d.Field("slime", &RecipeStep::slime);
    d.Field("tools", &RecipeStep::tools);
}

// Each tool is set up before it may be hidden. With `Hidden` the flow must activate a tool again
// before offering it; `AsPlaced` leaves its active state alone.
void RecipeStep::InitTools(Tools start) {
    for (Ref<SpriteDrag> drag : object().GetAllInChildren<SpriteDrag>(Among::All)) {
        InitTool(*drag);
        if (start == Tools::Hidden) drag->SetActive(false);
    }
}

// The first call searches the parents and later ones use the kept reference. It is dereferenced
// without a test, so the step must sit somewhere below a Gaming.
Gaming& RecipeStep::gaming() const {
    // Found on demand, since a step may be inactive, and so not have started, until its turn comes.
    if (!_gaming) _gaming = object().GetInParents<Gaming>();
    return *_gaming;
}

LevelPageManager& RecipeStep::page() const {
    return *LevelPageManager::Instance(world());
}

BaseGameUIController& RecipeStep::overlay() const {
    return *page().uiController();
}

// ---- Slots

Ref<Slot> RecipeStep::GetSlot(std::string_view name) const {
    // `slime` itself is not tested, so a step that asks for slots must have its rig set. A wrong
    // name stops here, with the rig's path in the error, instead of travelling on as an empty Ref.
    Ref<Slot> slot = slime->GetSlot(name);
    if (!slot) throw Error("{} has no slot \"{}\"", slime->path(), name);
    return slot;
}

Ref<Slot> RecipeStep::GetSlot(std::string_view prefix, int number) const {
    return GetSlot(fmt::format("{}{}", prefix, number));
}

// Sibling index 0 gives slot 1 and index 3 gives slot 4. The order of the pieces in the scene
// therefore decides which slot each one fills, and another child put in front of them shifts every
// match by one.
Ref<Slot> RecipeStep::SlotFor(std::string_view prefix, Ref<Object> piece) const {
    return GetSlot(prefix, piece->siblingIndex() + 1);
}

Ref<Collider> RecipeStep::TargetOf(Ref<Object> slot) {
    Ref<Collider> target = slot->GetInChildren<Collider>();
    if (!target) throw Error("{} has no target", slot->path());
    return target;
}

// Keeps the order of the numbers: a count of 3 gives the targets of slots 1, 2 and 3, and 0 gives
// an empty list. One missing slot or collider throws and no list is returned.
ColliderList RecipeStep::TargetsOf(std::string_view prefix, int count) const {
    ColliderList targets;
    for (int number = 1; number <= count; ++number) targets.push_back(TargetOf(GetSlot(prefix, number)));
    return targets;
}

// ---- Sound

void RecipeStep::Sound(std::string_view key, float delay) {
    AudioUtil::PlaySound(world(), key, {}, delay);
}

void RecipeStep::Effect(std::string_view path, float delay) {
    AudioManager::Instance(world()).PlaySoundEffect(path, 1, delay);
}

// The key is taken by value because the coroutine may run after the caller's own string is gone.
// When PlaySound gives no voice, the routine ends without waiting.
Routine RecipeStep::Say(std::string key) {
    if (auto voice = AudioUtil::PlaySound(world(), key)) co_await Seconds(voice->clip->length());
}

void RecipeStep::LoopOn(std::string_view key) {
    AudioUtil::PlayMusic(world(), key, /*loop=*/true);
}

// A loop is stopped by name, so this needs the same key that `LoopOn` was given.
void RecipeStep::LoopOff(std::string_view key) {
    AudioUtil::StopMusicByName(world(), key);
}

// ---- Rewards

void RecipeStep::Award() {
    page().PlayRandomAwardSoundImmediately();
}

void RecipeStep::LongAward(int index) {
    page().PlayLongAwardImmediately(index);
}

void RecipeStep::Sparkle(Ref<Object> at, bool newParticle) {
    page().PlaySmallParticleAt(at, newParticle);
}

void RecipeStep::Sparkle(Vec3 at, bool newParticle) {
    page().PlaySmallParticleAt(at, newParticle);
}

// Starts the star and its sound together and returns without waiting for either.
void RecipeStep::BigStar() {
    gaming().bigStar->Play();
    Effect("UI/shiny");
}

// ---- Progress

void RecipeStep::ShowProgress(const std::string& key) {
    Messenger::DispatchEvent(world(), events::showProgress, key);
}

void RecipeStep::SetProgress(const std::string& key, float progress) {
    Messenger::DispatchEvent(world(), events::setProgress, key, progress);
}

void RecipeStep::HideProgress() {
    Messenger::DispatchEvent(world(), events::hideProgress);
}

// ---- Between stages

Routine RecipeStep::CrossFade(std::function<void()> onCover) {
    return MaskCrossFade::Instance(world())->WaitCrossFade(std::move(onCover), crossFadeTime);
}

Routine RecipeStep::NextStep() {
    return overlay().WaitNextStepBtn();
}

void RecipeStep::Advert() {
    GameHelper::ShowFullScreenAds(world(), /*withLoading=*/true);
}

// The advert is requested only once the button has been pressed. It is not awaited, so the flow
// goes on straight after the request.
Routine RecipeStep::NextStepAndAdvert() {
    co_await NextStep();
    Advert();
}

Routine RecipeStep::FinishRecipe() {
    // Counted before the wait, so the recipe is complete even if the child leaves without pressing
    // the button.
    ProgressStore::instance(world()).SaveLvCompleteCount();
    co_await NextStep();
}

}  // namespace quillabo
