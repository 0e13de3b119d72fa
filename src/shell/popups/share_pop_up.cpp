/*
 * Photographs part of the screen with the interface out of view, frames the result and offers it
 * for saving and sharing. Start runs Open, which pauses the game, works out the rectangle, hides
 * the canvas and the popup for the capture, brings both back and finally calls Develop. The
 * buttons depend on the bytes and the path that Develop leaves in the base. Closing goes through
 * Dismiss, whose resume event ends the pause sent by Open.
 */
#include "shell/popups/share_pop_up.h"

#include "bridge/plugin/facades.h"
#include "core/audio/audio_manager.h"
#include "core/events/director.h"
#include "core/events/messenger.h"
#include "engine/canvas/aspect_ratio_fitter.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/raw_image.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace quillabo {
namespace {

constexpr float outOfSight = 10000;
constexpr float faintFlash = 0.1f;
constexpr float beat = 0.1f;

}  // namespace

QUILLABO_COMPONENT(SharePopUp);

void SharePopUp::Describe(Description& d) {
    d.Field("mask", &SharePopUp::mask);
    d.Field("container", &SharePopUp::container);
    d.Field("pic", &SharePopUp::pic);
    d.Field("photoIn", &SharePopUp::photoIn);
    d.Field("albumName", &SharePopUp::albumName);
    d.Field("emailTitle", &SharePopUp::emailTitle);
    d.Field("emailContent", &SharePopUp::emailContent);
    d.Field("facebookContent", &SharePopUp::facebookContent);
    d.Field("insContent", &SharePopUp::insContent);
    // The member is declared in PhotoSharing, so its address has that class's pointer type. Naming
    // both template arguments lets it convert to a member of SharePopUp.
    d.Field<SharePopUp, std::string>("saveSuccessContent", &SharePopUp::saveSuccessContent);
    d.Method("OnClickClose", &SharePopUp::OnClickClose);
    d.Method("OnClickDown", &SharePopUp::OnClickDown);
    d.Method("OnClickFB", &SharePopUp::OnClickFB);
    d.Method("OnClickTwitter", &SharePopUp::OnClickTwitter);
    d.Method("OnClickEmail", &SharePopUp::OnClickEmail);
    d.Method("OnClickIns", &SharePopUp::OnClickIns);
}

Rect SharePopUp::Zone() const {
    const Vec2 screen = world().screenSize();
    Vec2 topLeft{0, screen.y}, bottomRight{screen.x, 0};
    if (Ref<Object> zone = world().FindWithTag("CameraZone")) {
        auto corner = [&](int i) {
            // Clamping keeps the crop within the screen when a corner of the zone lies outside the
            // view.
            return glm::clamp(Camera::Main(world())->WorldToScreen(zone->Child(i)->position()), Vec2(0), screen);
        };
        topLeft = corner(0);
        bottomRight = corner(1);
    }
    // Screen y grows upwards, so the origin is the bottom left. Corners (100, 500) and (700, 200)
    // give x 100, y 200, width 600 and height 300.
    return {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

Routine SharePopUp::Open() {
    Messenger::DispatchEvent(world(), Director::EVENT_PAUSE);
    Messenger::DispatchEvent(world(), events::popup);
    m_rect = Zone();
    auto canvas = world().FindWithTag("Canvas")->Require<Canvas>();
    pic->Require<AspectRatioFitter>()->aspectRatio = m_rect.width / m_rect.height;
    pic->rectTransform().setSize(canvas->Require<RectTransform>()->size());

    // Scaled to nothing and not deactivated, so that the component stays active while its own
    // routine waits.
    object().setLocalScale(Vec3(0));
    // The old distance is kept for the restore after the capture; a canvas left at 10000 would
    // stay out of view.
    const float planeDistance = std::exchange(canvas->planeDistance, outOfSight);
    canvas->object().SendMessage("OnCameraStart");
    // Hiding shows only in frames drawn afterwards, so the capture has to wait.
    co_await EndOfFrame();
    co_await EndOfFrame();
    const Bitmap photo = Capture();
    co_await EndOfFrame();
    object().setLocalScale(Vec3(1));
    canvas->planeDistance = planeDistance;
    canvas->object().SendMessage("OnCameraOver");

    Flash(faintFlash);
    co_await Seconds(beat);
    pic->setTexture(std::make_shared<Texture>(photo));
    // Read this late, the size of pic is the one its fitter has settled on. Margins of 40 by 60
    // around a picture of 600 by 300 make a frame of 640 by 360. Running this twice would add the
    // picture's size twice.
    photoIn->setSizeDelta(photoIn->sizeDelta() + pic->rectTransform().size());
    co_await Seconds(beat);
    // Until this has run there are no bytes: a tap on a share button is ignored, and one on the
    // save button reports a failure.
    Develop(photo);
}

void SharePopUp::OnClickClose() {
    Dismiss(container, mask, Ease::InQuad);
}

void SharePopUp::OnClickDown() {
    AudioManager::Instance(world()).PlaySoundEffect("UI/button_common");
    // On platforms other than Android, a refused permission brings no alert from this handler.
    SaveToAlbum(albumName, /*reportRefusal=*/world().Get<Device>().platform == Platform::Android);
}

void SharePopUp::OnClickFB() {
    if (enabled()) world().log().Info("m_tempPath: {}", m_tempPath);
    if (auto* plugin = SharePlugin()) plugin->ShareToFacebook(facebookContent, m_tempPath);
}

void SharePopUp::OnClickTwitter() {
    if (auto* plugin = SharePlugin())
        plugin->ShareToTwitter("The Quillabo is soooo cool~~~ " + DownloadLink(), m_tempPath);
}

void SharePopUp::OnClickEmail() {
    auto* plugin = SharePlugin();
    if (!plugin) return;
    world().log().Info("{}", DownloadLink());
    plugin->ShareToEmail(emailTitle, emailContent + DownloadLink(), m_tempPath);
}

void SharePopUp::OnClickIns() {
    if (auto* plugin = SharePlugin()) plugin->ShareToInstagram(insContent, m_tempPath);
}

}  // namespace quillabo
