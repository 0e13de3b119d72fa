/*
 * Shows one picture that the caller names, plays music while it is open, and photographs that
 * picture on demand. ShowMenu hands over the path, Start queues it for loading, and OnStart looks
 * the sprite up under the same path. The camera button runs ScreenShot, which leaves the JPEG
 * bytes and the file path in the PhotoSharing base. The three share buttons read them from there,
 * and do nothing as long as no photograph has been taken.
 */
#include "shell/popups/menu_popup.h"

#include "bridge/plugin/facades.h"
#include "core/audio/audio_manager.h"
#include "core/events/messenger.h"
#include "engine/canvas/graphic.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/capture/screen_capture_rect.h"

namespace quillabo {
namespace {

constexpr float beat = 0.1f;

}  // namespace

QUILLABO_COMPONENT(MenuPopup);

void MenuPopup::Describe(Description& d) {
    BasePopUp::Describe(d);
    d.Field("bg", &MenuPopup::bg);
    d.Field("bgUrl", &MenuPopup::bgUrl);
    d.Field("sound", &MenuPopup::sound);
    d.Field("screenCaptureRect", &MenuPopup::screenCaptureRect);
    d.Field("OnClickDownloadEvent", &MenuPopup::OnClickDownloadEvent);
    d.Method("OnClickClose", &MenuPopup::OnClickClose);
    d.Method("OnClickDown", &MenuPopup::OnClickDown);
    d.Method("OnClickFB", &MenuPopup::OnClickFB);
    d.Method("OnClickTwitter", &MenuPopup::OnClickTwitter);
    d.Method("OnClickEmail", &MenuPopup::OnClickEmail);
}

Ref<MenuPopup> MenuPopup::ShowMenu(World& world, std::string bgurl) {
    auto popup = Show<MenuPopup>(world, "MenuPopup");
    popup->bgUrl = std::move(bgurl);
    return popup;
}

void MenuPopup::Start() {
    // The path must be set by now, since OnStart uses it as the key of the loaded sprite. The
    // base's Start comes last, so that it finds the list complete.
    preLoadTextures.push_back({.path = bgUrl, .folder = AssetPath::Resources});
    Messenger::DispatchEvent(world(), events::popup);
    BasePopUp::Start();
}

void MenuPopup::OnStart() {
    // If the picture did not load, bg keeps the sprite that it already has.
    if (auto picture = loadedSprite[bgUrl]) bg->setSprite(picture);
    BasePopUp::OnStart();
}

void MenuPopup::OnShow() {
    BasePopUp::OnShow();
    AudioManager::Instance(world()).PlayMusic(sound);
}

void MenuPopup::Close() {
    // The close button has begun to close it already, and will send the resume.
    if (!enabled()) return;
    // A Close that is still scheduled by name would otherwise run again on a popup that is already
    // closing.
    CancelInvoke("Close");
    BasePopUp::Close();
    AudioManager::Instance(world()).StopMusicByPath(sound);
}

void MenuPopup::OnClickClose() {
    if (!closing()) Dismiss(container, mask, Ease::InBack);
}

void MenuPopup::OnClickDown() {
    AudioManager::Instance(world()).PlaySoundEffect("UI/button_camera");
    OnClickDownloadEvent.Raise();
    Run(ScreenShot());
}

Routine MenuPopup::ScreenShot() {
    m_rect = {0, 0, world().screenSize().x, world().screenSize().y};
    screenCaptureRect->ClearAllCaptureTarget();
    screenCaptureRect->AddCaptureTarget(bg);
    const auto photo = screenCaptureRect->Capture();
    // The flash waits for the end of the frame in which the capture was asked for, so the white
    // sheet is not up yet at that point.
    co_await EndOfFrame();
    Flash(1);
    co_await Seconds(2 * beat);
    Develop(photo->ReadPixels());
    // An empty path means that the file could not be written. The album is then not tried, even if
    // the photograph was encoded.
    if (m_tempPath.empty()) co_return OnImageSaveFailed();
    co_await Seconds(beat);
    SaveToAlbum("Zonnery", /*reportRefusal=*/true, /*traced=*/true);
}

void MenuPopup::OnClickFB() {
    if (auto* plugin = SharePlugin()) plugin->ShareToFacebook("", m_tempPath);
}

void MenuPopup::OnClickTwitter() {
    if (auto* plugin = SharePlugin()) plugin->ShareToTwitter("content " + DownloadLink(), m_tempPath);
}

void MenuPopup::OnClickEmail() {
    if (auto* plugin = SharePlugin()) plugin->ShareToEmail("title", " content " + DownloadLink(), m_tempPath);
}

}  // namespace quillabo
