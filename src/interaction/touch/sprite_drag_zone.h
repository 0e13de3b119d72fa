// Keeps the sprite dragged by the SpriteDrag beside it inside a collider: a step that would leave it is undone.
#pragma once

#include "interaction/touch/sprite_drag.h"

namespace quillabo {

class SpriteDragZone : public Component {
public:
    static void Describe(Description& d);

    /// Must include the zone's layer; with the default nothing can move.
    LayerMask dragZoneRayCastMask;
    Ref<Collider> dragZone;

protected:
    void Start() override;
    virtual void OnDragAction(Ref<SpriteDrag> drag);
    virtual void OnBeginDragAction(Ref<SpriteDrag> drag);

private:
    bool Allows(Vec2 point) const;

    Vec3 m_dragPos{0};
};

}  // namespace quillabo
