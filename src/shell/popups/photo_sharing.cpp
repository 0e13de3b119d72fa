/*
 * Turns a bitmap into JPEG bytes and a file, and hands these to the album or to the share plug-in
 * on behalf of a popup component. Develop fills m_bytes and m_tempPath and has to run first:
 * SaveToAlbum needs the bytes, and SharePlugin needs both. Results come back as events of the
 * plug-in hub, which ListenForResults turns into alerts. Dismiss animates the popup away, then
 * resumes the game and destroys the object.
 */
#include "shell/popups/photo_sharing.h"

#include <fstream>

#include "bridge/plugin/plugin_manager.h"
#include "core/audio/audio_manager.h"
#include "core/events/director.h"
#include "core/events/messenger.h"
#include "core/progress/progress_store.h"
#include "engine/canvas/image.h"
#include "engine/device/device.h"
#include "engine/render/picture_file.h"
#include "engine/render/render_system.h"
#include "engine/tween/tweens.h"
#include "shell/widgets/screen_sheet.h"

namespace quillabo {
namespace {

constexpr int jpegQuality = 90;
constexpr float flashHold = 0.25f, flashFade = 0.75f;
constexpr float shrinkTime = 0.5f, undimDelay = 0.4f, undimTime = 0.25f;

}  // namespace

// Reads the whole screen and then crops it, so m_rect must be set before the call.
Bitmap PhotoSharing::Capture() const {
    return popup.world().Get<RenderSystem>().CaptureScreen().Crop(PixelRect::From(m_rect));
}

void PhotoSharing::Flash(float opacity) const {
    Ref<Image> sheet = AddScreenSheet(popup.world(), "__temp", Color::white.WithAlpha(opacity));
    // The sheet holds for 0.25 s and fades for 0.75 s, so it is gone after one second. The
    // callback captures the sheet alone and does not need the popup to live that long.
    tween::Fade(sheet, 0, flashFade).SetDelay(flashHold).OnComplete([sheet] { sheet->object().Destroy(); });
}

void PhotoSharing::Develop(const Bitmap& photo) {
    // The bytes must be stored first, because SaveToLocal writes m_bytes. If writing fails they
    // stay, with an empty path beside them.
    m_bytes = EncodeJpeg(photo, jpegQuality);
    m_tempPath = SaveToLocal();
}

std::string PhotoSharing::SaveToLocal() const {
    const std::filesystem::path& folder = popup.world().options().dataFolder;
    if (m_bytes.empty() || folder.empty()) return {};
    std::error_code ignored;
    // The error is not looked at: if the folder is still missing, the stream fails to open and the
    // result is an empty path.
    std::filesystem::create_directories(folder, ignored);

    const std::string path = folder / "screenshot.png";
    std::ofstream file(path, std::ios::binary);
    file << m_bytes;
    // Closing flushes the buffer, so the test below also catches a write that fails late.
    file.close();
    return file ? path : std::string();
}

void PhotoSharing::SaveToAlbum(std::string album, bool reportRefusal, bool traced) {
    if (m_bytes.empty()) return OnImageSaveFailed();
    auto& hub = PluginManager::Instance(popup.world());
    // Drops the handler of an earlier request, so that two taps do not save twice on one answer.
    // The new handler is added before the request goes out, in case the answer comes at once.
    hub.OnPermissionAction.Clear();
    hub.OnPermissionAction.Add(popup, [this, &hub, album, reportRefusal, traced](bool granted) {
        if (traced) popup.world().log().Info("=====> OnPermissionAction");
        if (granted) {
            hub.sharePlugin().SaveImage(album, m_bytes);
        } else if (reportRefusal) {
            OnImageSaveFailed();
        }
    });
    hub.RequestPermission();
    if (traced) popup.world().log().Info("=====> RequestPermission");
}

ShareControllerScript* PhotoSharing::SharePlugin() const {
    // Without a photograph the tap is ignored silently. Bytes without a path mean that the write
    // failed, and that is reported below.
    if (!popup.enabled() || m_bytes.empty()) return nullptr;
    if (!m_tempPath.empty()) return &PluginManager::Instance(popup.world()).sharePlugin();
    OnShareDidFailed();
    return nullptr;
}

const std::string& PhotoSharing::DownloadLink() const {
    return ProgressStore::instance(popup.world()).downloadLink;
}

void PhotoSharing::ListenForResults() {
    if (!popup.world().Get<Device>().isPhone()) return;
    auto& hub = PluginManager::Instance(popup.world());
    results.emplace_back(hub.OnShareDidSuccessed.Add(popup, [this] { OnShareDidSuccessed(); }));
    results.emplace_back(hub.OnShareDidFailed.Add(popup, [this] { OnShareDidFailed(); }));
    results.emplace_back(hub.OnImageSaveSuccessed.Add(popup, [this] { OnImageSaveSuccessed(); }));
    results.emplace_back(hub.OnImageSaveFailed.Add(popup, [this] { OnImageSaveFailed(); }));
}

void PhotoSharing::Alert(const std::string& text) const {
    PluginManager::Instance(popup.world()).internalSDk().popAlertDialog(text);
}

void PhotoSharing::Dismiss(Ref<Object> container, Ref<Graphic> mask, Ease ease) const {
    if (!popup.enabled()) return;
    auto& audio = AudioManager::Instance(popup.world());
    audio.PlaySoundEffect("UI/button_common");
    audio.PlaySoundEffect("UI/pop_up_close");
    // Switching off comes before the animation: while the tweens run, a second Dismiss returns at
    // its first line and SharePlugin gives null.
    popup.setEnabled(false);
    tween::Scale(container, 0, shrinkTime).SetEase(ease);
    // The mask ends at 0.4 + 0.25 = 0.65 s, after the container's 0.5 s, so destroying the object
    // here does not cut the shrinking short.
    tween::Fade(mask, 0, undimTime).SetDelay(undimDelay).OnComplete(popup, [this] {
        Messenger::DispatchEvent(popup.world(), Director::EVENT_RESUME);
        popup.object().Destroy();
    });
}

}  // namespace quillabo
