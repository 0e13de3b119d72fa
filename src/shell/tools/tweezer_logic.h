// Shows what a pair of tweezers holds at its tip.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Image;
class Material;
class Sprite;
class SpriteRenderer;

class TweezerLogic : public Component {
public:
    static void Describe(Description& d);

    Ref<Image> tweezerItemImage;

    void ClearItem();
    void AddItem(std::shared_ptr<Sprite> sprite);
    // These two also take the source's rotation and material.
    void AddItem(Ref<SpriteRenderer> spriteRenderer);
    void AddItem(Ref<Image> image);
    // The scale is a factor on what the tip's image has now, so repeated calls multiply.
    void AddItem(std::shared_ptr<Sprite> sprite, float scale, bool animation);
    void AddItem(Ref<SpriteRenderer> spriteRenderer, float scale);
    /// Also takes the source's rotation and material.
    void AddItem(Ref<Image> image, float scale);

private:
    void Start() override { ClearItem(); }
    void Imitate(const Object& source, std::shared_ptr<Material> material);
};

}  // namespace quillabo
