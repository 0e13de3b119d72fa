// A popup that shows a streamed picture and its caption, narrates it, and closes by itself.
#pragma once

#include "shell/popups/base_pop_up.h"

namespace quillabo {

class StoryBoardPopup final : public BasePopUp {
public:
    static void Describe(Description& d);
    static Ref<StoryBoardPopup> ShowStoyBoard(World& world, std::string bgurl, std::string txtInfoUrl,
                                              std::string sounds, float soundTime);

    Ref<RawImage> bg, txtInfo;
    std::string bgUrl, txtInfoUrl, sound;
    /// How long it stays open.
    float soundTime = 0;

    void Close() override;

private:
    void Start() override;
    void OnStart() override;
    void OnShow() override;

    void ShowPicture(const std::string& url, Ref<RawImage> holder);
};

}  // namespace quillabo
