// Shows one picture of a list on its object's sprite renderer, its interface image, or both.
#pragma once

#include "engine/render/render_assets.h"
#include "engine/scene/component.h"

namespace quillabo {

class Image;
class SpriteRenderer;

class DisplaySpriteFrames final : public Component {
public:
    static void Describe(Description& d);

    std::vector<std::shared_ptr<Sprite>> displaySpriteList;
    /// Watched every frame, so that an animation can drive it.
    int displayIndex = 0;

    /// Shows a picture until the next frame brings `displayIndex` back. An index outside the list clears for good.
    void changeDisplayWithIndex(int index);
    void RefreshDisplay() { changeDisplayWithIndex(displayIndex); }

private:
    void Start() override;
    void Update() override;

    void FindOutputs();

    int m_currentDisplayIndex = -1;
    Ref<SpriteRenderer> displayRender;
    Ref<Image> displayImage;
};

}  // namespace quillabo
