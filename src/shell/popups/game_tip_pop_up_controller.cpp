/*
 * Shows a tip and closes it at the press of its one button. Show announces the pause and lets the
 * body pop in; Close shrinks it, and then the game resumes, OnCallBack is raised and the object is
 * destroyed. Awake records the dialog as the world's current one, which instance returns.
 */
#include "shell/popups/game_tip_pop_up_controller.h"

#include "core/audio/audio_manager.h"
#include "core/events/director.h"
#include "core/events/messenger.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float bodyDelay = 0.2f, bodyTime = 0.3f, undimTime = 0.25f;

}  // namespace

QUILLABO_COMPONENT(GameTipPopUpController);

void GameTipPopUpController::Describe(Description& d) {
    Dialog::Describe(d);
    d.Field("word", &GameTipPopUpController::word);
    d.Method("OnClickClose", &GameTipPopUpController::OnClickClose);
}

Ref<GameTipPopUpController> GameTipPopUpController::instance(World& world) {
    return Current<GameTipPopUpController>(world);
}

Ref<GameTipPopUpController> GameTipPopUpController::CreateAlert(World& world) {
    return Make<GameTipPopUpController>(world, "GameTipAlertPop", world.FindWithTag("Canvas"));
}

void GameTipPopUpController::Awake() {
    Current<GameTipPopUpController>(world()) = this;
    Dialog::Awake();
}

void GameTipPopUpController::Show(const std::string& tip, Owner asker, std::function<void()> callBack) {
    word->setText(tip);
    AnnounceOnce(Director::EVENT_PAUSE, events::popup);
    if (callBack) OnCallBack.Add(asker, std::move(callBack));
    Dim();
    AudioManager::Instance(world()).PlaySoundEffect("UI/pop_up_open");
    // Grows from the scale 0 that Awake set. A second Show does not shrink the body first, as Ask
    // does for a question.
    tween::Scale(container, 1, bodyTime).SetDelay(bodyDelay).SetEase(Ease::OutBack);
}

void GameTipPopUpController::OnClickClose() {
    // Close disables the component, so a second press cannot start the closing again.
    if (!enabled()) return;
    AudioManager::Instance(world()).PlaySoundEffect("UI/button_common");
    Close();
}

void GameTipPopUpController::Close() {
    setEnabled(false);
    tween::Fade(mask, 0, undimTime);
    AudioManager::Instance(world()).PlaySoundEffect("UI/pop_up_close");
    // The body takes 0.3 s and the mask 0.25 s, so the body finishes last and does the cleaning
    // up.
    tween::Scale(container, 0, bodyTime).SetEase(Ease::InBack).OnComplete(this, [this] {
        Resume();
        OnCallBack.Raise();
        object().Destroy();
    });
}

}  // namespace quillabo
