/*
 * Runs the top buttons, the step buttons and the hint hands of the overlay above a level. Awake
 * comes first: it registers the controller for Of and looks up the objects that the other methods
 * use. A step button passes through Grow and TakeOneClick and ends in PutAway, and its active
 * state is the record of whether it is up. The two hands work apart from each other, and dragHint
 * and tapHint report a hand only while it can be seen in the hierarchy.
 */
#include "shell/hud/base_game_ui_controller.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "shell/pages/game_page_manager.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {
namespace {

constexpr float topButtonsShownY = -70, topButtonsHiddenY = 77, topButtonTime = 0.2f;
constexpr float nextGrowTime = 0.7f, nextPulseScale = 0.9f, nextPulseTime = 1;
constexpr float growTime = 0.5f, lastStepScale = 0.8f;
constexpr float handFadeTime = 0.2f, handRestTime = 0.2f;

// Leaves the button inactive and at scale zero. Grow starts from this state, and the step buttons
// can be shown again only when they are inactive.
void PutAway(Ref<Object> button) {
    // Or its pulse would go on, and fight with the next growing.
    tween::Kill(button);
    button->setLocalScale(Vec3(0));
    button->SetActive(false);
}

/// It cannot be pressed until it has its size.
void Grow(Ref<Object> button, float scale, float duration, std::function<void()> grown = {}) {
    auto press = button->Require<UITouchScale>();
    press->setEnabled(false);
    PutAway(button);
    button->SetActive(true);
    // The captures are copies, because the tween finishes long after this call has returned.
    tween::Scale(button, scale, duration).SetEase(Ease::OutBack).OnComplete([=] {
        press->setEnabled(true);
        if (grown) grown();
    });
}

// Replaces every earlier listener of the button, so only the latest callback runs. Anything else
// that wants the click must register after this.
void TakeOneClick(Ref<Object> button, std::function<void()> callback) {
    auto press = button->Require<UITouchScale>();
    press->onTouchClick.Clear();
    press->onTouchClick.Add(press, [=] {
        press->setEnabled(false);
        // Put away before the callback runs, so a callback that asks for the same button again
        // finds it inactive and is not ignored.
        PutAway(button);
        if (callback) callback();
    });
}

// The button's own particles come first, together with a sound. Without them the page plays a
// small particle at the button, and with no page either nothing happens.
void Sparkle(Ref<Object> button) {
    if (auto particles = button->GetInChildren<ParticleSystem>()) {
        particles->Clear();
        particles->Play();
        AudioManager::Instance(button->world()).PlaySoundEffect("UI/shiny");
    } else if (auto page = GamePageManager::gamePageInstance(button->world())) {
        page->PlaySmallParticleAt(button, /*newParticle=*/true);
    }
}

/// The hand stays in the plane of the canvas.
Vec3 Over(Vec3 point, Ref<Object> hand) {
    return {Vec2(point), hand->position().z};
}

void PointAt(Ref<Object> hand, Vec3 point) {
    hand->SetAsLastSibling();
    // Placed before it is switched on, so it does not appear for a moment at its last position.
    hand->setPosition(Over(point, hand));
    hand->SetActive(true);
}

}  // namespace

QUILLABO_COMPONENT(BaseGameUIController);

void BaseGameUIController::Describe(Description& d) {
    using Self = BaseGameUIController;
    d.Field("secondBar", &Self::secondBar);
    d.Field("secondIcons", &Self::secondIcons);
    d.Method("HideUI", &Self::HideUI);
    d.Method("ShowShareBtn", &Self::ShowShareBtn);
    d.Method("ShowLastStepBtn", &Self::ShowLastStepBtnAlone);
    d.Method("ShowSecondBar", &Self::ShowNamedBar);
    d.Method("HideSecondBar", &Self::HideSecondBar);
    d.Method("SetupTransform", &Self::SetupPanel);
    d.Method("ShowTransform", &Self::ShowPanel);
    d.Method("HideTransform", &Self::HidePanel);
    d.Method("SetupSecondIcon", &Self::SetupSecondIcon);
    d.Method("SetUpAllCollisionTriggerTools", &Self::SetUpAllCollisionTriggerTools);
    d.Method("OnCameraStart", &Self::OnCameraStart);
    d.Method("OnCameraOver", &Self::OnCameraOver);
}

void BaseGameUIController::OnCameraStart() {
    // The loop ends only if a hidden hint is no longer found, so the SetActive must stay inside
    // it.
    while (Ref<Object> hint = world().FindWithTag("Hint")) {
        hint->SetActive(false);
        hintsOutOfPicture.push_back(hint);
    }
}

void BaseGameUIController::OnCameraOver() {
    // The list is emptied before the walk, so a second call does nothing. A hint may have been
    // destroyed since the photograph began, hence the test.
    for (const Ref<Object>& hint : std::exchange(hintsOutOfPicture, {}))
        if (hint) hint->SetActive(true);
}

Ref<BaseGameUIController> BaseGameUIController::Of(World& world) {
    return Current<BaseGameUIController>(world);
}

void BaseGameUIController::Awake() {
    Current<BaseGameUIController>(world()) = this;
    btnHome = world().Find("HomeBtn");
    btnMap = world().Find("MapBtn");
    btnMoregame = world().Find("MoreBtnInGame");
    btnShare = object().TryFind("Right_Top_Anchor/ShareBtn");
    btnNext = world().Find("NextBtn");
    btnBefor = world().Find("BeforeBtn");
    handTip = Find("HandUITip");
    handClickTip = Find("HandClickTip");
    FindTray();

    // Both step buttons start inactive, which is what lets the first request for them through.
    for (Ref<Object> button : {btnNext, btnBefor})
        if (button) PutAway(button);
}

// ---- Buttons

Routine BaseGameUIController::ShowUI(float delay) {
    co_await Seconds(delay);
    // The sound player takes the delays itself, so the loop does not wait: the buttons start to
    // move together with the first swing.
    for (float soundDelay : {0.0f, 0.2f, 0.4f})
        AudioManager::Instance(world()).PlaySoundEffect("UI/RopeSwing", 1, soundDelay);
    MoveTopButtons(topButtonsShownY);
}

void BaseGameUIController::HideUI() {
    MoveTopButtons(topButtonsHiddenY);
}

void BaseGameUIController::MoveTopButtons(float anchoredY) {
    // The buttons follow one another: share at once, home after 0.1 s, map after 0.15 s and the
    // last after 0.2 s, so all are in place after 0.4 s. Missing ones are passed over.
    for (auto [button, delay] : {std::pair(btnShare, 0.0f), {btnHome, 0.1f}, {btnMap, 0.15f}, {btnMoregame, 0.2f}})
        if (button) tween::AnchorMoveY(button, anchoredY, topButtonTime).SetEase(Ease::OutBack).SetDelay(delay);
}

void BaseGameUIController::ShowNextStepBtn(Callback clickCallBack) {
    // An ignored call also loses its callback; the one given when the button came up stays in
    // force.
    if (!btnNext || btnNext->activeSelf()) return;
    Grow(btnNext, 1, nextGrowTime, [button = btnNext] {
        // The pulse starts only when the growing is over, since both work on the scale. It swings
        // between 1 and 0.9 until PutAway kills it.
        tween::Scale(button, nextPulseScale, nextPulseTime).SetLoops(forever, Loop::Yoyo);
        Sparkle(button);
    });
    TakeOneClick(btnNext, std::move(clickCallBack));
}

Routine BaseGameUIController::WaitNextStepBtn() {
    if (!btnNext) co_return;
    // Not by a callback, which would be ignored if the button is up already, and leave the level waiting for ever.
    ShowNextStepBtn({});
    // This must follow the call above, which may clear the listeners of the click. With no button
    // at all the routine has already returned, so the level goes on at once.
    co_await Raised(btnNext->Require<UITouchScale>()->onTouchClick);
}

void BaseGameUIController::ShowLastStepBtn(Callback clickCallBack) {
    // Follows the same rule as the next-step button: while it is up, a further call and its
    // callback are dropped.
    if (!btnBefor || btnBefor->activeSelf()) return;
    Grow(btnBefor, lastStepScale, growTime);
    TakeOneClick(btnBefor, std::move(clickCallBack));
}

void BaseGameUIController::ShowShareBtn() {
    if (btnShare) Grow(btnShare, 1, growTime);
}

// ---- Hands

void BaseGameUIController::ShowHandTip(Vec3 startPos, Vec3 endPos, float during) {
    // Ends the sequence of an earlier hint, or two of them would pull the same hand about.
    HideHandTip();
    auto picture = handTip->Require<Image>();
    picture->setColor(Color::white);
    PointAt(handTip, startPos);
    m_dragHint = {startPos, endPos};
    // Each round first sets the hand back, as the move leaves it at the far end. A round lasts 0.2
    // + during + 0.2 + 0.2 seconds, so 1.6 s when during is 1. In the first round the hand is
    // already opaque, and the fade in only passes the time.
    m_HandTipQue = Sequence(handTip)
                       .AppendCallback([hand = handTip, startPos] { hand->setPosition(Over(startPos, hand)); })
                       .Append(tween::Fade(picture, 1, handFadeTime))
                       .Append(tween::Move(handTip, Over(endPos, handTip), during).SetEase(Ease::OutSine))
                       .Append(tween::Fade(picture, 0, handFadeTime))
                       .AppendInterval(handRestTime)
                       .SetLoops(forever);
}

void BaseGameUIController::ShowHandTip(Ref<Object> startPos, Ref<Object> endPos, float during) {
    ShowHandTip(startPos->position(), endPos->position(), during);
}

void BaseGameUIController::HideHandTip() {
    m_HandTipQue.Kill();
    tween::KillAll(handTip);
    handTip->SetActive(false);
}

void BaseGameUIController::ShowHandClickTip(Vec3 pos) {
    PointAt(handClickTip, pos);
}

void BaseGameUIController::ShowHandClickTip(Ref<Object> t) {
    ShowHandClickTip(t->position());
}

void BaseGameUIController::HideHandClickTip() {
    tween::Kill(handClickTip);
    handClickTip->SetActive(false);
}

std::optional<BaseGameUIController::DragHint> BaseGameUIController::dragHint() const {
    // The end points are kept after the hand is hidden, so its visibility decides whether they
    // still count. A hidden parent also makes the answer empty.
    return handTip->activeInHierarchy() ? std::optional(m_dragHint) : std::nullopt;
}

std::optional<Vec3> BaseGameUIController::tapHint() const {
    return handClickTip->activeInHierarchy() ? std::optional(handClickTip->position()) : std::nullopt;
}

}  // namespace quillabo
