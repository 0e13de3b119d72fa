/*
 * Plays the home scene's opening as one routine and answers its buttons. Init keeps Play out of
 * sight while the loading screen covers the page. ShowAnim starts once that screen has gone and
 * runs the intro, the logo and the side buttons one after another, with Play last. OnClickPlay
 * then opens the loading screen to the map, while Update watches the back key on the side.
 */
#include "shell/pages/home_page_manager.h"

#include "bridge/ads/ads_manager.h"
#include "bridge/plugin/plugin_manager.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_util.h"
#include "core/progress/progress_store.h"
#include "engine/animation/sequence_player.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "shell/loading/loading.h"
#include "shell/popups/confirm_pop_up_controller.h"
#include "shell/popups/rate_us_pop_up.h"
#include "shell/widgets/ui_effect.h"

namespace quillabo {
namespace {

constexpr float greetingDelay = 1, playDelay = 3;
constexpr float playLarge = 1.3f, playSmall = 1.1f;
constexpr float playPopTime = 0.5f, playPulseTime = 0.8f, playLeaveTime = 1;

}  // namespace

QUILLABO_COMPONENT(HomePageManager);

void HomePageManager::Describe(Description& d) {
    GamePageManager::Describe(d);
    d.Field("btnPrivacy", &HomePageManager::btnPrivacy);
    d.Field("btnRateUs", &HomePageManager::btnRateUs);
    d.Field("btnReset", &HomePageManager::btnReset);
    d.Field("btnMore", &HomePageManager::btnMore);
    d.Field("btnPlay", &HomePageManager::btnPlay);
    d.Field("androidPrivacyUrl", &HomePageManager::androidPrivacyUrl);
    d.Field("homeAnimation", &HomePageManager::homeAnimation);
    d.Field("logoAnimation", &HomePageManager::logoAnimation);
    d.Field("logops", &HomePageManager::logops);
    d.Field("pd", &HomePageManager::pd);
    d.Method("OnClickPlay", &HomePageManager::OnClickPlay);
    d.Method("OnClickReset", &HomePageManager::OnClickReset);
    d.Method("OnClickRateuss", &HomePageManager::OnClickRateuss);
    d.Method("OnClickPrivacy", &HomePageManager::OnClickPrivacy);
}

void HomePageManager::Init() {
    // At scale 0 and disabled, the button can already be active: it neither shows nor takes a
    // press until ShowAnim grows and enables it.
    btnPlay->object().setLocalScale(Vec3(0));
    btnPlay->setEnabled(false);
    btnPlay->SetActive(true);
    AudioUtil::Init(world(), "common");
}

Routine HomePageManager::ShowAnim() {
    auto& audio = AudioManager::Instance(world());
    pd->Play();
    // Waits for the player itself and not for a fixed time, so the intro can change its length
    // without a change here.
    co_await Until([this] { return !pd->playing(); });

    homeAnimation->Loop("2_standby");
    audio.PlaySoundEffect("logo");
    audio.PlaySoundEffect("1", 1, greetingDelay);
    auto entrance = logoAnimation->SetAnimation(0, "1_work", false);
    co_await Until([entrance] { return entrance->complete; });

    logoAnimation->Loop("2_standby");
    logops->Play();
    for (Ref<UIEffect> button : {btnPrivacy, btnReset, btnRateUs, btnMore}) button->show();
    co_await Seconds(playDelay);

    audio.PlaySoundEffect("UI/button_close");
    co_await tween::Scale(btnPlay, playLarge, playPopTime).SetEase(Ease::OutBack);
    // Enabled only when the pop has ended; earlier, OnClickPlay could start shrinking the button
    // while this routine still grows it.
    btnPlay->setEnabled(true);
    // Swings between the popped scale of 1.3 and 1.1, 0.8 seconds each way, until OnClickPlay
    // kills it.
    tween::Scale(btnPlay, playSmall, playPulseTime).SetEase(Ease::InOutSine).SetLoops(forever, Loop::Yoyo);
}

void HomePageManager::OnClickPlay() {
    auto& audio = AudioManager::Instance(world());
    audio.PlaySoundEffect("play");
    audio.PlaySoundEffect("2");
    btnPlay->object().GetInChildren<ParticleSystem>()->Play();
    // The pulse has no end of its own and would work against the shrinking to 0 below.
    tween::Kill(btnPlay->object());
    for (Ref<UIEffect> button : {btnPrivacy, btnRateUs, btnMore}) button->disAppear();
    Loading::Create(world(), "MapPage", 0.5f);
    // The callback holds its own reference to the button and does not reach through the page.
    tween::Scale(btnPlay, 0, playLeaveTime).OnComplete([play = btnPlay] { play->SetActive(false); });
    AdsManager::Instance(world()).ShowAds(AdTypeCrosspromoAds);
}

void HomePageManager::OnClickReset() {
    auto dialog = ConfirmPopUpController::CreateAlert(world());
    dialog->txtInfo->fontSize += 5;
    dialog->Show("Reset all progress?", this, [this](bool yes) {
        if (!yes) return;
        auto& progress = ProgressStore::instance(world());
        // Two stored values are reset: the current level goes back to 1 and needs its own save
        // call, and the count of finished recipes has a separate reset.
        progress.currentLv = 1;
        progress.SaveCurrentlv();
        progress.ResetLvCompleteCount();
    });
}

void HomePageManager::OnClickRateuss() {
    BasePopUp::Show<RateUsPopUp>(world(), "RateUsPopUp");
}

void HomePageManager::OnClickPrivacy() {
    world().Get<Device>().OpenUrl(androidPrivacyUrl);
}

void HomePageManager::Update() {
    // The dialog check keeps a second press of the back key from asking again on top of an open
    // question, and the loading check ignores the key while a scene change is under way.
    const bool busy = Loading::current(world()) || ConfirmPopUpController::instance(world());
    if (busy || !world().Get<Input>().backDown()) return;
    auto dialog = ConfirmPopUpController::CreateAlert(world());
    dialog->Show("Are you sure you want to quit this game?", this, [this](bool yes) {
        if (yes) PluginManager::Instance(world()).QuitGame();
    });
}

}  // namespace quillabo
