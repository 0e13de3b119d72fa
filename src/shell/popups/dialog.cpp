/*
 * Carries what the small dialogs share and the whole course of a question. Ask announces the pause
 * and brings the body in, a button goes through Take to Close, and the answer is handed over once
 * the mask has faded. m_announced ties the resume to an earlier pause, and the enabled flag tells
 * whether an answer can still be taken.
 */
#include "shell/popups/dialog.h"

#include "core/audio/audio_manager.h"
#include "core/events/director.h"
#include "core/events/messenger.h"
#include "engine/assets/content.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float dimmed = 0.5f, dimTime = 0.25f;
constexpr float bodyDelay = 0.5f, bodyTime = 0.7f;
constexpr float undimDelay = 1, undimTime = 0.3f;

}  // namespace

void Dialog::Describe(Description& d) {
    d.Field("mask", &Dialog::mask);
    d.Field("container", &Dialog::container);
}

Ref<Object> Dialog::MakeObject(World& world, std::string_view name, Ref<Object> parent) {
    if (!world.Get<Content>().Exists(fmt::format("templates/{}.xml", name))) return nullptr;
    return Instantiate(world, name, parent);
}

void Dialog::Awake() {
    mask->setAlpha(0);
    container->setLocalScale(Vec3(0));
}

void Dialog::Dim() {
    tween::Fade(mask, dimmed, dimTime);
}

void Dialog::AnnounceOnce(std::string_view first, std::string_view second) {
    if (std::exchange(m_announced, true)) return;
    Messenger::DispatchEvent(world(), first);
    Messenger::DispatchEvent(world(), second);
}

void Dialog::Resume() {
    // A dialog that closes without having been shown never paused the game, so it must not resume
    // it.
    if (m_announced) Messenger::DispatchEvent(world(), Director::EVENT_RESUME);
}

void QuestionDialog::Describe(Description& d) {
    Dialog::Describe(d);
    d.Field("txtInfo", &QuestionDialog::txtInfo);
    d.Method("OnClickYES", &QuestionDialog::OnClickYES);
    d.Method("OnClickNO", &QuestionDialog::OnClickNO);
}

void QuestionDialog::Ask(Owner asker, Answer callBack) {
    AnnounceOnce(events::popup, Director::EVENT_PAUSE);
    container->setLocalScale(Vec3(0));
    // Joins the callbacks still waiting from an earlier Ask; one answer is raised for them
    // together.
    if (callBack) OnCallBack.Add(asker, std::move(callBack));
    Dim();
    AudioManager::Instance(world()).PlaySoundEffect("UI/pop_up_open", 1, bodyDelay);
    tween::Scale(container, 1, bodyTime).SetDelay(bodyDelay).SetEase(Ease::OutQuart);
}

void QuestionDialog::Take(bool result) {
    // Close disables the component, so a second press during the closing cannot change the answer.
    if (!enabled()) return;
    AudioManager::Instance(world()).PlaySoundEffect("UI/button_common");
    m_result = result;
    Close();
}

// Called directly, without Take, it leaves m_result at false, and the callbacks hear a no.
void QuestionDialog::Close() {
    setEnabled(false);
    for (Ref<Button> button : object().GetAllInChildren<Button>()) button->setEnabled(false);
    AudioManager::Instance(world()).PlaySoundEffect("UI/pop_up_close", 1, bodyDelay);
    tween::Scale(container, 0, bodyTime).SetDelay(bodyDelay).SetEase(Ease::InQuart);
    // The body shrinks from 0.5 to 1.2 s and the mask fades from 1 to 1.3 s, so the mask finishes
    // last and does the cleaning up.
    tween::Fade(mask, 0, undimTime).SetDelay(undimDelay).OnComplete(this, [this] {
        // Before the callbacks: one of them may open another dialog, whose pause a later resume
        // would undo.
        Resume();
        OnCallBack.Raise(m_result);
        OnCallBack.Clear();
        object().Destroy();
    });
}

}  // namespace quillabo
