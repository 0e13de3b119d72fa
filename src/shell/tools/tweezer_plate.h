// A little plate that slides in from the side and collects what the tweezers have picked. It starts hidden.
//
// Every Image on and below it is a slot, which is free while it has no picture; so draw the dish with a RawImage.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Image;
class Sprite;
class SpriteRenderer;

class TweezerPlate : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Description& d);

    /// Its anchored x out of view, and in view.
    int startPosX = 190, endPosX = -180;

    void Show(Callback callback = {});
    void Hide(Callback callback = {});
    void AddToPlateAndHide(Ref<Object> rect, Callback callback = {});

    // A plate that is full or hidden takes nothing.
    void AddImageToPlate(Ref<Image> image);
    void AddSpriteRendererToPlate(Ref<SpriteRenderer> spriteRenderer);
    void AddSpriteToPlate(Vec3 position, std::shared_ptr<Sprite> sprite);
    void ClearAllSprite();

private:
    void Awake() override;

    bool m_wanted = false;
};

}  // namespace quillabo
