/*
 * Takes a popup through its life as a chain of routines. Start hides the body and runs Open, which
 * dims the mask and starts the preload; PreLoadComplete then runs ShowAnim, and Close runs
 * CloseAnim, which ends by destroying the object. m_opening holds the opening routine that was run
 * last, so that Close can stop it at either stage, and m_closing keeps a late preload from
 * bringing the body in again. The pause is sent in Start and the resume in OnClose, so an override
 * of either must call the base.
 */
#include "shell/popups/base_pop_up.h"

#include "core/audio/audio_manager.h"
#include "core/events/director.h"
#include "core/events/messenger.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/scenes.h"
#include "shell/hud/base_game_view_controller.h"
#include "shell/loading/block_layer.h"
#include "shell/pages/game_page_manager.h"

namespace quillabo {
namespace {

constexpr float aboveScreen = 1200;
constexpr float dimmed = 0.5f;
constexpr float dimTime = 0.4f, undimTime = 0.35f;
constexpr float dropTime = 0.6f, growTime = 0.8f, fadeInTime = 0.2f;
constexpr float closeDelay = 0.5f, leaveTime = 0.6f, fadeOutTime = 0.5f;

}  // namespace

QUILLABO_COMPONENT(BasePopUp);

void BasePopUp::Describe(Description& d) {
    Preloader::Describe(d);
    d.Field("checkViewLoaded", &BasePopUp::checkViewLoaded);
    d.Field("mask", &BasePopUp::mask);
    d.Field("container", &BasePopUp::container);
    d.Field("animType", &BasePopUp::animType);
    d.Field("animDisables", &BasePopUp::animDisables);
    d.Field("onStartEvent", &BasePopUp::onStartEvent);
    d.Field("onShowEvent", &BasePopUp::onShowEvent);
    d.Field("onCloseEvent", &BasePopUp::onCloseEvent);
    d.Method("Close", &BasePopUp::Close);
}

// A template without a BasePopUp is still made and returned; only its scaleCenter is dropped.
Ref<Object> BasePopUp::Place(World& world, std::string_view name, Ref<Object> scaleCenter) {
    Ref<Object> made = Instantiate(world, name, world.FindWithTag("Canvas"));
    made->setLocalScale(Vec3(1));
    made->setLocalPosition(Vec3(0));
    if (auto popup = made->Get<BasePopUp>()) popup->scaleCenter = scaleCenter;
    return made;
}

void BasePopUp::Start() {
    Messenger::DispatchEvent(world(), Director::EVENT_PAUSE);
    // Taken before the switch below moves the body. A Scale popup that sets out from scaleCenter
    // flies back to this place.
    m_ContainerPos = container->position();
    AllowPresses(false);
    mask->setColor(Color(0, 0, 0, 0));
    switch (animType) {
        case AnimType::TopToCenter: container->setAnchoredY(aboveScreen); break;
        case AnimType::Scale: container->object().setLocalScale(Vec3(0)); break;
        case AnimType::Immediate: Require<CanvasGroup>()->alpha = 0; break;
    }
    // Close may already have been called; then only the closing routine runs.
    if (!m_closing) m_opening = Run(Open());
}

Routine BasePopUp::Open() {
    Tween dimming = tween::Fade(mask, dimmed, dimTime);
    // Immediate does not wait for the dimming. Until the preload may begin, 0.1 s pass for it, 0.4
    // + 0.1 = 0.5 s for TopToCenter and 0.4 + 0.4 = 0.8 s for Scale.
    if (animType != AnimType::Immediate) co_await dimming;
    co_await Seconds(animType == AnimType::Scale ? 0.4f : 0.1f);
    co_await Until([this] { return !checkViewLoaded || checkViewLoaded->isPreloaded(); });
    StartPreLoad();
}

void BasePopUp::PreLoadComplete() {
    // The preload can finish after Close was called, and showing the body then would work against
    // CloseAnim.
    if (!m_closing) m_opening = Run(ShowAnim());
}

Routine BasePopUp::ShowAnim() {
    OnStart();
    co_await Seconds(0.05f);
    AudioManager::Instance(world()).PlaySoundEffect("UI/pop_up_open");
    switch (animType) {
        case AnimType::TopToCenter: co_await tween::AnchorMoveY(container, 0, dropTime); break;
        case AnimType::Scale:
            if (scaleCenter) {
                container->object().setPosition(scaleCenter->position());
                tween::Move(container, m_ContainerPos, growTime).SetEase(Ease::OutQuart);
            }
            co_await tween::Scale(container, 1, growTime).SetEase(Ease::OutQuart);
            break;
        // Not awaited, so presses are allowed and OnShow runs while the body is still fading in.
        case AnimType::Immediate: tween::Fade(Require<CanvasGroup>(), 1, fadeInTime); break;
    }
    AllowPresses(true);
    OnShow();
}

void BasePopUp::AllowPresses(bool allowed) {
    for (Ref<Graphic> graphic : animDisables)
        if (graphic) graphic->raycastTarget = allowed;
}

void BasePopUp::Close() {
    if (std::exchange(m_closing, true)) return;
    // Otherwise an unfinished opening would go on to call OnShow while CloseAnim takes the body
    // out.
    m_opening.Stop();
    Run(CloseAnim());
}

Routine BasePopUp::CloseAnim() {
    BlockLayer::Show(world());
    co_await Seconds(closeDelay);
    AudioManager::Instance(world()).PlaySoundEffect("UI/pop_up_close");
    switch (animType) {
        case AnimType::TopToCenter:
            co_await tween::AnchorMoveY(container, aboveScreen, leaveTime).SetEase(Ease::InQuad);
            break;
        case AnimType::Scale:
            if (scaleCenter) tween::Move(container, scaleCenter->position(), leaveTime).SetEase(Ease::OutQuart);
            co_await tween::Scale(container, 0, leaveTime).SetEase(Ease::OutQuart);
            break;
        case AnimType::Immediate:
            tween::Fade(Require<CanvasGroup>(), 0, fadeOutTime);
            co_await NextFrame();
            break;
    }
    co_await tween::Fade(mask, 0, undimTime);
    BlockLayer::Remove(world());
    // Before Destroy, because listeners may still use this popup, as ReportDone does when it
    // passes it on.
    OnClose();
    object().Destroy();
}

void BasePopUp::OnClose() {
    onCloseEvent.Raise();
    Messenger::DispatchEvent(world(), Director::EVENT_RESUME);
}

void BasePopUp::ReportDone(std::string_view task) {
    // The task "Lid" calls OnLidDone on the view.
    Ref<Object> view = GamePageManager::gamePageInstance(world())->baseGameViewController;
    view->SendMessage(fmt::format("On{}Done", task), Ref<BasePopUp>(this), Receiver::Required);
}

}  // namespace quillabo
