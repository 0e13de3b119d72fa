/*
 * Puts the sprite chosen by displayIndex on whichever outputs the object has. Update compares that
 * index with m_currentDisplayIndex, the one last shown, and refreshes on a difference.
 */
#include "core/util/display_sprite_frames.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"

namespace quillabo {

QUILLABO_COMPONENT(DisplaySpriteFrames);

void DisplaySpriteFrames::Describe(Description& d) {
    d.Field("displaySpriteList", &DisplaySpriteFrames::displaySpriteList);
    d.Field("displayIndex", &DisplaySpriteFrames::displayIndex);
    d.Method("changeDisplayWithIndex", &DisplaySpriteFrames::changeDisplayWithIndex);
    d.Method("RefreshDisplay", &DisplaySpriteFrames::RefreshDisplay);
}

void DisplaySpriteFrames::changeDisplayWithIndex(int index) {
    // The shown index is left alone, so Update keeps trying until the list has pictures.
    if (displaySpriteList.empty()) return;
    bool listed = index >= 0 && index < std::ssize(displaySpriteList);
    // Both indices become -1, so Update sees no difference and the outputs stay clear. In a list
    // of three, index 3 does this.
    if (!listed) index = displayIndex = -1;
    m_currentDisplayIndex = index;

    auto sprite = listed ? displaySpriteList[index] : nullptr;
    if (displayRender) displayRender->setSprite(sprite);
    if (displayImage) displayImage->setSprite(sprite);
    if (displayImage && sprite) displayImage->SetNativeSize();
}

void DisplaySpriteFrames::Start() {
    // The outputs must be known before the first picture is set, or it would go nowhere.
    FindOutputs();
    changeDisplayWithIndex(0);
}

void DisplaySpriteFrames::Update() {
    if (m_currentDisplayIndex != displayIndex) RefreshDisplay();
    FindOutputs();
}

void DisplaySpriteFrames::FindOutputs() {
    if (!displayRender) displayRender = Get<SpriteRenderer>();
    if (!displayImage) displayImage = Get<Image>();
}

}  // namespace quillabo
