// A popup that shows one picture, with music of its own. Its camera button photographs the picture straight into
// the album.
#pragma once

#include "shell/popups/base_pop_up.h"
#include "shell/popups/photo_sharing.h"

namespace quillabo {

class ScreenCaptureRect;

class MenuPopup : public BasePopUp, public PhotoSharing {
public:
    MenuPopup() : PhotoSharing(static_cast<Component&>(*this)) {}
    static void Describe(Description& d);

    /// `bgurl` names a packed picture.
    static Ref<MenuPopup> ShowMenu(World& world, std::string bgurl);

    Ref<SpriteRenderer> bg;
    std::string bgUrl;
    /// The path of its music.
    std::string sound;
    Ref<ScreenCaptureRect> screenCaptureRect;
    Event<> OnClickDownloadEvent;

    void Close() override;
    void OnClickClose();
    /// The camera button.
    void OnClickDown();
    void OnClickFB();
    void OnClickTwitter();
    void OnClickEmail();

private:
    void Start() override;
    void OnEnable() override { ListenForResults(); }
    void OnDisable() override { StopListening(); }
    void OnStart() override;
    void OnShow() override;

    Routine ScreenShot();
};

}  // namespace quillabo
