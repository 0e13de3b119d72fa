/*
 * Starts the overlay and the slideshow together once loading is over, and listens to the slideshow
 * to learn when to leave. Whether it finishes or is skipped, the way out is Skip, which loads the
 * map page. The page's own button takes the same way, but after a short delay.
 */
#include "shell/story/story_page_manager.h"

#include "engine/canvas/image.h"
#include "engine/scene/singleton.h"
#include "engine/tween/tweens.h"
#include "shell/loading/loading.h"
#include "shell/story/audio_helper.h"
#include "shell/story/story_ui_controller.h"
#include "shell/story/summary_display_ui.h"

namespace quillabo {
namespace {

constexpr float overlayDelay = 3, skipPopTime = 0.5f, skipDelay = 0.6f;

}  // namespace

QUILLABO_COMPONENT(StoryPageManager);

void StoryPageManager::Describe(Description& d) {
    GamePageManager::Describe(d);
    d.Field("btnSkip", &StoryPageManager::btnSkip);
    d.Field("uiController", &StoryPageManager::uiController);
    d.Field("prevSmDisplay", &StoryPageManager::prevSmDisplay);
    d.Method("Skip", &StoryPageManager::Skip);
    d.Method("ShowSkip", &StoryPageManager::ShowSkip);
    d.Method("HideSkipAndText", &StoryPageManager::HideSkipAndText);
    d.Method("OnClickSkip", &StoryPageManager::OnClickSkip);
}

Ref<StoryPageManager> StoryPageManager::Instance(World& world) {
    return Current<StoryPageManager>(world);
}

void StoryPageManager::Awake() {
    Current<StoryPageManager>(world()) = this;
}

void StoryPageManager::Init() {
    btnSkip->object().setLocalScale(Vec3(0));
}

void StoryPageManager::OnLoadingRemoved() {
    // Run does not wait for the overlay's three seconds, so the slideshow begins at once.
    Run(uiController->ShowUI(overlayDelay));
    StartPrevSmDisplay();
}

void StoryPageManager::StartPrevSmDisplay() {
    // The listeners must be there before the lines begin, because the slideshow stops its loop
    // when OnFinished has none.
    prevSmDisplay->OnFinished.Add(this, &StoryPageManager::OnStoryEnd);
    prevSmDisplay->OnSkiped.Add(this, &StoryPageManager::OnStoryEnd);
    prevSmDisplay->SetActive(true);
    prevSmDisplay->Show();
}

void StoryPageManager::Skip() {
    StopAllRoutines();
    AudioHelper::Instance(world()).object().Destroy();
    Loading::Create(world(), "MapPage", 0);
}

void StoryPageManager::ShowSkip() {
    // Puts the button back to zero scale and kills a running pop, so a repeated call starts
    // afresh.
    HideSkipAndText();
    btnSkip->SetActive(true);
    btnSkip->raycastTarget = false;
    tween::Scale(btnSkip, 1, skipPopTime).SetEase(Ease::OutBack).OnComplete([button = btnSkip] {
        button->raycastTarget = true;
    });
}

void StoryPageManager::HideSkipAndText() {
    tween::Kill(btnSkip->object());
    btnSkip->object().setLocalScale(Vec3(0));
    btnSkip->SetActive(false);
}

void StoryPageManager::OnClickSkip() {
    // A second tap during the 0.6 seconds before Skip would schedule it again.
    btnSkip->raycastTarget = false;
    Invoke("Skip", skipDelay);
}

}  // namespace quillabo
