/*
 * Puts a picture and its caption into a popup and ties its life to a narration. ShowStoyBoard
 * creates the popup first and fills in its fields afterwards, so the later steps rely on Start not
 * running inside Show. Start queues the addresses for preloading, OnStart hands the textures to
 * their holders, and OnShow starts the sound and the timer that ends in Close.
 */
#include "shell/story/story_board_popup.h"

#include "core/audio/audio_manager.h"
#include "core/resources/sprite_loader.h"
#include "engine/canvas/raw_image.h"

namespace quillabo {

QUILLABO_COMPONENT(StoryBoardPopup);

void StoryBoardPopup::Describe(Description& d) {
    BasePopUp::Describe(d);
    d.Field("bg", &StoryBoardPopup::bg);
    d.Field("txtInfo", &StoryBoardPopup::txtInfo);
    d.Field("bgUrl", &StoryBoardPopup::bgUrl);
    d.Field("txtInfoUrl", &StoryBoardPopup::txtInfoUrl);
    d.Field("sound", &StoryBoardPopup::sound);
    d.Field("soundTime", &StoryBoardPopup::soundTime);
}

Ref<StoryBoardPopup> StoryBoardPopup::ShowStoyBoard(World& world, std::string bgurl, std::string txtInfoUrl,
                                                    std::string sounds, float soundTime) {
    auto popup = Show<StoryBoardPopup>(world, "StoryBoardPopup");
    popup->bgUrl = std::move(bgurl);
    popup->txtInfoUrl = std::move(txtInfoUrl);
    popup->sound = std::move(sounds);
    popup->soundTime = soundTime;
    return popup;
}

void StoryBoardPopup::Start() {
    for (const std::string& url : {bgUrl, txtInfoUrl})
        if (!url.empty()) preLoadTextures.push_back({.path = url, .type = AssetType::Texture2D});
    BasePopUp::Start();
}

void StoryBoardPopup::OnStart() {
    ShowPicture(bgUrl, bg);
    ShowPicture(txtInfoUrl, txtInfo);
    BasePopUp::OnStart();
}

void StoryBoardPopup::ShowPicture(const std::string& url, Ref<RawImage> holder) {
    if (url.empty()) return;
    if (auto loaded = loadedTexture2D.find(url); loaded != loadedTexture2D.end())
        return holder->setTexture(loaded->second);
    // Reached only for a picture that was not preloaded. The callback keeps its own copy of the
    // holder, since the texture may arrive after this method has returned.
    OnTexture show = [holder](std::shared_ptr<Texture> texture) { holder->setTexture(std::move(texture)); };
    Run(SpriteLoader::LoadTexture(world(), SpriteLoader::ResourceType::StreamingAssets, url, show));
}

void StoryBoardPopup::OnShow() {
    BasePopUp::OnShow();
    AudioManager::Instance(world()).PlayMusic(sound);
    Invoke("Close", soundTime);
}

void StoryBoardPopup::Close() {
    // Close may also be called before the time is up. Without this the pending timer would run it
    // a second time.
    CancelInvoke("Close");
    BasePopUp::Close();
    AudioManager::Instance(world()).StopMusicByPath(sound);
}

}  // namespace quillabo
