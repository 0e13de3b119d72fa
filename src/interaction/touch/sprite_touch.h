// A tap area: the collider on its object, where no other collider of `layerMask` lies on top.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Collider;

class SpriteTouch : public Component {
public:
    static void Describe(Description& d);

    /// Must include the object's own layer; the default hits nothing.
    LayerMask layerMask;
    bool checkOnCanvas = true;

    Event<> onDown;
    /// A short press that also ends on the area. It comes before `onUp`.
    Event<> onClick;
    Event<> onUp;

    /// Whether its collider is enabled.
    bool touchEnable() const;
    void setTouchEnable(bool enable);

private:
    void Update() override;
    Ref<Collider> collider() const;
    bool IsUnderPointer() const;

    mutable Ref<Collider> m_col;
    bool m_isDown = false;
    double m_downTime = 0;
};

}  // namespace quillabo
