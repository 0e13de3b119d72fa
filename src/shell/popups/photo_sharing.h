// What the two photo popups have in common: the flash, the JPEG file, the way into the album and to the share sheet,
// the alerts that say how that went, and their quick way of closing.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace quillabo {

class Graphic;
class ShareControllerScript;

class PhotoSharing {
public:
    std::string saveSuccessContent = "Saved succesfully.";

    /// The pixels of the screen within `m_rect`.
    Bitmap Capture() const;
    /// Writes the JPEG bytes over the last photograph's file. Empty if there are none or they cannot be written.
    std::string SaveToLocal() const;

    void OnShareDidSuccessed() const { Alert("Successefully shared."); }
    void OnShareDidFailed() const { Alert("Fail to share. Please check your setting."); }
    void OnImageSaveSuccessed() const { Alert(saveSuccessContent); }
    void OnImageSaveFailed() const {
        Alert("Fail to save. This app does not have the access to your photos or videos.");
    }

protected:
    explicit PhotoSharing(Component& popup) : popup(popup) {}
    ~PhotoSharing() = default;

    void ListenForResults();
    void StopListening() { results.clear(); }

    void Flash(float opacity) const;
    /// Encodes the photograph and writes its file.
    void Develop(const Bitmap& photo);
    /// Asks for the permission first. Its answer does nothing once the popup is gone. `traced` logs the request and
    /// the answer.
    void SaveToAlbum(std::string album, bool reportRefusal, bool traced = false);
    /// The plug-in, if there is a file to share. If the file could not be written, that is reported.
    ShareControllerScript* SharePlugin() const;
    const std::string& DownloadLink() const;
    void Dismiss(Ref<Object> container, Ref<Graphic> mask, Ease ease) const;

    /// In screen pixels.
    Rect m_rect;
    std::string m_bytes, m_tempPath;

private:
    void Alert(const std::string& text) const;

    Component& popup;
    std::vector<ScopedListener> results;
};

}  // namespace quillabo
