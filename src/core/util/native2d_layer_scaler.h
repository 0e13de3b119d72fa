// Gives a layer of the world the scale of the interface, once, so that its pictures match the canvas's in size.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Native2DLayerScaler final : public Component {
public:
    static void Describe(Description& d);

    /// The canvas's object. Without one the layer stays as it is.
    Ref<Object> referenceCanvas;

private:
    void Start() override;
};

}  // namespace quillabo
