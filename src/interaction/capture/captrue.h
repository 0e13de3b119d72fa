// Takes one snapshot of a camera when it starts, shows it on the interface, and hands it to a painter or a sprite.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Camera;
class Canvas;
class RawImage;
class RectTransform;

class Captrue : public Component {
public:
    static void Describe(Description& d);

    Ref<Camera> captruCamers;
    /// The snapshot is as large as this.
    Ref<Canvas> canvas;
    Ref<RawImage> pic;
    /// A frame, which grows by the size of the picture.
    Ref<RectTransform> photoIn;
    /// Has the painter. It is switched on, unless there is a `drinkTarget`, whose sprite gets the snapshot instead.
    Ref<Object> eatPic, drinkTarget;

private:
    void Start() override { Run(Snap()); }
    void OnDestroy() override;
    Routine Snap();
};

}  // namespace quillabo
