// Routes the pointer to a whole layer of sprites by message: "OnDown", "OnMove", "OnUp", "OnClick" and "OnClickNone",
// each with a TouchEvent. They go to the sprite under the pointer and the one pressed, or to one fixed receiver.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Camera;

class SpriteLayerInputManager : public Component {
public:
    /// Positions are in the world.
    struct TouchEvent {
        Vec2 pressPosition{0}, position{0};
        /// The movement since the last message.
        Vec2 detal{0};
        Ref<Object> pressObject{}, pointerOnObject{};
    };

    static void Describe(Description& d);

    bool isCheckOnCanvas = true;
    /// Follow a touch that began on the play area over the interface too.
    bool isCheckMoveOnCanvas = true;
    LayerMask layerMask = LayerMask::All();
    Ref<Camera> raycastCamera;
    Ref<Object> messageReceiver;
    /// The longest a click may take, and the farthest it may travel on a sprite and on nothing.
    float clickDelta = 0.5f, clickMoveValid = 10000, clickNoneMoveValid = 10000;

private:
    void Update() override;
    void OnTouchDown();
    void OnTouchMove();
    void OnTouchUp();
    Vec2 Pointer() const;
    Ref<Object> ObjectUnderPointer() const;
    void Send(std::string_view message) const;

    /// Only while a touch is held.
    std::optional<TouchEvent> m_event;
    double m_downTime = 0;
};

}  // namespace quillabo
