/*
 * Runs a scene change as a chain of routines on an object that outlives the scenes. Create puts
 * the screen up, Start runs Open, and Open goes on to LoadNextScene, which passes through the
 * small scene to the next one and then stops. The screen stays until the new page calls Remove,
 * whose routine fades it out. Current<Loading> holds the screen that is up, from Awake until that
 * fade has ended.
 */
#include "shell/loading/loading.h"

#include "core/audio/audio_manager.h"
#include "core/events/messenger.h"
#include "engine/assets/content.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "interaction/touch/input_util.h"
#include "shell/widgets/screen_sheet.h"

namespace quillabo {
namespace {

constexpr float flashTime = 0.1f;
constexpr float curtainTime = 0.5f;
constexpr float fastHold = 0.1f, usualHold = 2;

Routine TwoFrames() {
    co_await EndOfFrame();
    co_await EndOfFrame();
}

}  // namespace

QUILLABO_COMPONENT(Loading);

void Loading::Describe(Description& d) {
    d.Field("block", &Loading::block);
    d.Field("content", &Loading::content);
    d.Field("transitionAnim", &Loading::transitionAnim);
    d.Field("studioAnim", &Loading::studioAnim);
    d.Field("tweenTime", &Loading::tweenTime);
    d.Method("CheckAdShow", &Loading::CheckAdShow);
}

Ref<Loading> Loading::current(World& world) {
    return Current<Loading>(world);
}

Ref<Loading> Loading::Create(World& world, std::string nextScene, float delay) {
    if (auto up = current(world)) return up;
    auto loading = Instantiate(world, "Loading")->Require<Loading>();
    loading->nextScene = std::move(nextScene);
    loading->delay = delay;
    return loading;
}

void Loading::Awake() {
    object().KeepAcrossScenes();
    Current<Loading>(world()) = this;
    InputUtil::isOnUI(world()) = true;
    if (transitionAnim) transitionAnim->SetActive(false);
    if (studioAnim) studioAnim->SetActive(false);
}

void Loading::Start() {
    Run(Open());
}

void Loading::Remove() {
    Run(RemoveAnim());
}

void Loading::CheckAdShow() {
    Run(nextScene.empty() ? RemoveAnim() : LoadNextScene());
}

void Loading::AddCanvasBlock() {
    m_canvasBlock = AddScreenSheet(world(), "___block", Color(0, 0, 0, 0));
}

Routine Loading::Open() {
    // The sheet starts clear, so the old scene stays in view during the delay; only the fast kind
    // tints it white at once.
    block->setColor(Color::white.WithAlpha(0));
    if (isFastLoading) tween::Tint(block, Color::white, flashTime);
    AddCanvasBlock();
    co_await Seconds(delay);

    if (isFastLoading) {
        // The white sheet is all there is to see.
    } else if (transitionAnim && !isLaunchLoading) {
        if (studioAnim) studioAnim->SetActive(false);
        transitionAnim->SetActive(true);
        co_await TwoFrames();
        co_await Seconds(curtainTime);
    } else {
        if (studioAnim) studioAnim->SetActive(true);
        AudioManager::Instance(world()).PlaySoundEffect("UI/loading");
    }
    OnLoadStart.Raise(this);
    if (!nextScene.empty()) co_await LoadNextScene();
}

Routine Loading::LoadNextScene() {
    Messenger::Cleanup(world());
    co_await LoadScene("LoadingPage");
    co_await TwoFrames();
    // The small scene is in by now, so what only the old scene used can go before the next one
    // loads.
    world().Get<Content>().ReleaseUnused();
    if (!isFastLoading) co_await EndOfFrame();
    co_await Seconds(isFastLoading ? fastHold : usualHold);
    if (nextDelay > 0) co_await Seconds(nextDelay);

    OnLoading.Raise(this);
    co_await LoadScene(nextScene);
    // The new scene gets a sheet of its own. m_canvasBlock now refers to this one, and RemoveAnim
    // destroys it.
    AddCanvasBlock();
    co_await EndOfFrame();
    OnLoadEnd.Raise(this);
}

// The name is a copy, so nextScene keeps its value when this one is moved on.
Routine Loading::LoadScene(std::string scene) {
    auto& scenes = world().Get<Scenes>();
    scenes.Load(std::move(scene));
    co_await Until([&scenes] { return !scenes.loading(); });
}

Routine Loading::RemoveAnim() {
    // The sheet turns opaque first, so the content disappears unseen behind it; then it clears to
    // show the new page. With tweenTime at 0.1 the two fades take 0.2 seconds.
    co_await tween::Fade(block, 1, tweenTime);
    if (content) content->Destroy();
    co_await tween::Fade(block, 0, tweenTime);
    world().Get<Content>().ReleaseUnused();  // The curtain's own pictures.

    // Cleared before the event is raised, so a listener that calls Create gets a new screen and
    // not this one, which is about to be destroyed.
    Current<Loading>(world()) = nullptr;
    OnRemoved.Raise(this);
    object().Destroy();
    // A listener may have asked for the next scene already.
    InputUtil::isOnUI(world()) = bool(current(world()));
    if (m_canvasBlock) m_canvasBlock->object().Destroy();
}

}  // namespace quillabo
