// Photographs what the child has made, shows it in a frame, and offers to save or share it. The photograph is the
// part of the screen between the two children of the object tagged "CameraZone" (top left, then bottom right), or all
// of it, without the interface.
#pragma once

#include "shell/popups/photo_sharing.h"

namespace quillabo {

class RawImage;
class RectTransform;

class SharePopUp : public Component, public PhotoSharing {
public:
    SharePopUp() : PhotoSharing(static_cast<Component&>(*this)) {}
    static void Describe(Description& d);

    Ref<Graphic> mask;
    Ref<Object> container;
    /// Carries an aspect-ratio fitter.
    Ref<RawImage> pic;
    /// The frame. It starts at the size of its margins, and grows by that of `pic`.
    Ref<RectTransform> photoIn;

    std::string albumName = "DefaultAlbum";
    std::string emailTitle = "email title", emailContent = "email content!";
    std::string facebookContent = "facebook content", insContent = "ins content";

    void OnClickClose();
    /// Saves into the album.
    void OnClickDown();
    void OnClickFB();
    void OnClickTwitter();
    void OnClickEmail();
    void OnClickIns();

private:
    void Start() override { Run(Open()); }
    void OnEnable() override { ListenForResults(); }
    void OnDisable() override { StopListening(); }

    Routine Open();
    Rect Zone() const;
};

}  // namespace quillabo
