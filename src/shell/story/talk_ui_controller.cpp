/*
 * Shows one speaker at a time on a two-sided panel, with the right side a mirror image of the
 * left. ShowLeft and ShowRight store the sound and call Show, which places the parts and loads the
 * picture; only when that load reports back does BringIn start the animation and the sound.
 * ShowNextBtn then opens the way for one click, which OnClickNext passes to onNext. The
 * component's enabled flag tells whether a click is accepted.
 */
#include "shell/story/talk_ui_controller.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"

namespace quillabo {
namespace {

// For the left speaker.
constexpr float stripAwayX = 600, stripX = 307;
constexpr float iconStartX = -480, iconX = -238, iconAwayX = -580;
constexpr float popTime = 0.5f, slideTime = 0.3f;
constexpr float pulseScale = 1.2f, pulseTime = 1;

void SlideIn(Ref<Object> part, float x) {
    // An earlier slide of this part would pull against the new one. The delay lets the bubble pop
    // up first.
    tween::Kill(part);
    tween::AnchorMoveX(part, x, slideTime).SetEase(Ease::OutBack).SetDelay(popTime);
}

void SlideOut(Ref<Object> part, float x) {
    if (!part->activeSelf()) return;
    tween::Kill(part);
    tween::AnchorMoveX(part, x, slideTime).SetEase(Ease::InBack).OnComplete([part] { part->SetActive(false); });
}

}  // namespace

QUILLABO_COMPONENT(TalkUIController);

void TalkUIController::Describe(Description& d) {
    using Self = TalkUIController;
    d.Field("leftBg", &Self::leftBg);
    d.Field("rightTxt", &Self::rightTxt);
    d.Field("leftIcon", &Self::leftIcon);
    d.Field("rightBg", &Self::rightBg);
    d.Field("leftTxt", &Self::leftTxt);
    d.Field("rightIcon", &Self::rightIcon);
    d.Field("btnNext", &Self::btnNext);
    d.Method("OnClickNext", &Self::OnClickNext);
    d.Method("Hide", &Self::Hide);
}

void TalkUIController::Awake() {
    // Taken before ShowNextBtn first sets the scale to zero. The pop and the pulse are both
    // measured from it: 0.8 pulses between 0.8 and 0.96.
    m_btnNextSc = btnNext->localScale().x;
    Reset();
}

void TalkUIController::Reset() {
    setEnabled(true);
    // A picture that arrived later would bring in the parts that are being hidden here.
    loading.Stop();
    for (Ref<Object> part : {leftBg, rightTxt, leftIcon, rightBg, leftTxt, rightIcon, btnNext}) {
        tween::Kill(part);
        part->SetActive(false);
    }
    m_currPersion = Person::None;
}

TalkUIController::Speaker TalkUIController::PartsOf(Person person) const {
    // The facing multiplies the left side's positions: the strip rests at 307 on the left and at
    // -307 on the right. Anyone but Left gets the right side's parts.
    return person == Person::Left ? Speaker{leftBg, rightTxt, leftIcon, 1} : Speaker{rightBg, leftTxt, rightIcon, -1};
}

void TalkUIController::ShowLeft(std::string infoUrl, std::string soundUrl, bool showIcon) {
    m_currentSound = std::move(soundUrl);
    Show(Person::Left, std::move(infoUrl), showIcon);
}

void TalkUIController::ShowRight(std::string infoUrl, std::string soundUrl, bool showIcon) {
    m_currentSound = std::move(soundUrl);
    Show(Person::Right, std::move(infoUrl), showIcon);
}

void TalkUIController::Show(Person person, std::string infoUrl, bool showIcon) {
    const Speaker speaker = PartsOf(person);
    // When the same speaker goes on, the parts stay where they are and only the picture and the
    // sound change.
    if (m_currPersion != person) {
        Reset();
        speaker.bubble->setLocalScale(Vec3(0));
        speaker.strip->Require<RectTransform>()->setAnchoredX(speaker.facing * stripAwayX);
        speaker.icon->Require<RectTransform>()->setAnchoredX(speaker.facing * iconStartX);
        AudioManager::Instance(world()).PlaySoundEffect("UI/pop_up_open");
    }
    m_currPersion = person;
    speaker.bubble->SetActive(true);
    speaker.strip->SetActive(true);
    if (showIcon) speaker.icon->SetActive(true);

    auto picture = speaker.bubble->Child(0)->Require<Image>();
    // Drops the previous line's load, so that a slow picture cannot replace a newer one.
    loading.Stop();
    loading = Run(LoadSpriteAndReplace(infoUrl, picture, [=, this](const auto& texture) {
        // A missing picture only blanks the image. The bubble still comes in and the sound is
        // still played, so the talk can go on.
        if (!texture) world().log().Warning("Picture not found: {}", infoUrl);
        picture->setEnabled(texture != nullptr);
        BringIn(speaker, showIcon);
    }));
}

void TalkUIController::BringIn(const Speaker& speaker, bool showIcon) {
    tween::Kill(speaker.bubble);
    // A horizontal scale of -1 turns the bubble round for the right speaker.
    tween::Scale(speaker.bubble, {speaker.facing, 1, 1}, popTime).SetEase(Ease::OutBack);
    SlideIn(speaker.strip, speaker.facing * stripX);
    if (showIcon) SlideIn(speaker.icon, speaker.facing * iconX);
    if (!m_currentSound.empty()) AudioManager::Instance(world()).PlayMusic(m_currentSound);
}

void TalkUIController::ShowNextBtn() {
    setEnabled(true);  // The last click has disabled it, and only a change of speaker would undo that.
    tween::Kill(btnNext);
    btnNext->SetActive(true);
    btnNext->setLocalScale(Vec3(0));
    // The pulse waits for the pop to end, as both drive the same scale. It has no end of its own
    // and runs until the button's tweens are killed.
    tween::Scale(btnNext, m_btnNextSc, popTime).SetEase(Ease::OutBack).OnComplete(this, [this] {
        tween::Scale(btnNext, m_btnNextSc * pulseScale, pulseTime).SetLoops(forever, Loop::Yoyo);
    });
}

void TalkUIController::OnClickNext() {
    if (!enabled()) return;
    tween::Kill(btnNext);
    btnNext->SetActive(false);
    // Both before the call, which may well show the next line and listen again.
    setEnabled(false);
    // The listeners are moved out before they are called. One that is added during the call lands
    // in the emptied event and waits for the next click.
    std::exchange(onNext, {}).Raise();
}

void TalkUIController::Hide() {
    setEnabled(false);
    loading.Stop();
    for (const Speaker& speaker : {PartsOf(Person::Left), PartsOf(Person::Right)}) {
        SlideOut(speaker.strip, speaker.facing * stripAwayX);
        SlideOut(speaker.icon, speaker.facing * iconAwayX);
        if (!speaker.bubble->activeSelf()) continue;
        AudioManager::Instance(world()).PlaySoundEffect("UI/pop_up_close");
        tween::Scale(speaker.bubble, 0, popTime).SetEase(Ease::InBack);
    }
    // With nobody current, the next line counts as a new speaker and gets the full entrance, even
    // from the same side.
    m_currPersion = Person::None;
}

void TalkUIController::StopSound() {
    AudioManager::Instance(world()).StopMusicByPath(m_currentSound);
}

}  // namespace quillabo
