/*
 * Follows a single touch over the sprites of a layer mask and reports it by messages. m_event
 * lives from the press to the release and carries the touch's positions and objects; without it,
 * Update waits for a new press. OnTouchDown, OnTouchMove and OnTouchUp fill it in and then call
 * Send, which picks the receivers.
 */
#include "interaction/touch/sprite_layer_input_manager.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "interaction/touch/input_util.h"

namespace quillabo {

QUILLABO_COMPONENT(SpriteLayerInputManager);

void SpriteLayerInputManager::Describe(Description& d) {
    d.Field("isCheckOnCanvas", &SpriteLayerInputManager::isCheckOnCanvas);
    d.Field("isCheckMoveOnCanvas", &SpriteLayerInputManager::isCheckMoveOnCanvas);
    d.Field("layerMask", &SpriteLayerInputManager::layerMask);
    d.Field("raycastCamera", &SpriteLayerInputManager::raycastCamera);
    d.Field("messageReceiver", &SpriteLayerInputManager::messageReceiver);
    d.Field("clickDelta", &SpriteLayerInputManager::clickDelta);
    d.Field("clickMoveValid", &SpriteLayerInputManager::clickMoveValid);
    d.Field("clickNoneMoveValid", &SpriteLayerInputManager::clickNoneMoveValid);
}

void SpriteLayerInputManager::Update() {
    const Input& input = world().Get<Input>();
    if (input.touchCount() > 1 || !(m_event || input.pointerDown())) return;
    // With isCheckMoveOnCanvas, a touch under way is still followed when it passes over the
    // interface.
    bool following = m_event && isCheckMoveOnCanvas;
    if (!following && isCheckOnCanvas && InputUtil::CheckMouseOnUI(world())) return;

    if (input.pointerDown()) {
        OnTouchDown();
    } else if (input.pointerUp()) {
        OnTouchUp();
    }
    // Tested again because OnTouchUp may just have reset m_event.
    if (m_event && input.pointerHeld()) OnTouchMove();
}

Vec2 SpriteLayerInputManager::Pointer() const {
    return InputUtil::PointerInWorld(world(), raycastCamera);
}

Ref<Object> SpriteLayerInputManager::ObjectUnderPointer() const {
    return InputUtil::ColliderUnderPointer(world(), layerMask, raycastCamera);
}

void SpriteLayerInputManager::OnTouchDown() {
    m_downTime = world().realTime();
    m_event = TouchEvent{.pressPosition = Pointer(), .position = Pointer(), .pressObject = ObjectUnderPointer()};
    if (m_event->pressObject) Send("OnDown");
}

void SpriteLayerInputManager::OnTouchMove() {
    // Taken before the position is overwritten: from (1, 1) to (3, 2) it is (2, 1).
    m_event->detal = Pointer() - m_event->position;
    m_event->position = Pointer();
    m_event->pointerOnObject = ObjectUnderPointer();
    Send("OnMove");
}

void SpriteLayerInputManager::OnTouchUp() {
    m_event->position = Pointer();
    m_event->pointerOnObject = ObjectUnderPointer();

    bool onSprite = bool(m_event->pointerOnObject);
    bool quick = world().realTime() - m_downTime < clickDelta;
    bool near =
        glm::distance(m_event->pressPosition, m_event->position) < (onSprite ? clickMoveValid : clickNoneMoveValid);
    // Two empty objects are equal as well, so a quick tap on empty space becomes "OnClickNone".
    // Both limits are strict: a move of exactly clickMoveValid is no click.
    if (quick && near && m_event->pressObject == m_event->pointerOnObject) Send(onSprite ? "OnClick" : "OnClickNone");
    Send("OnUp");
    // Reset last, since Send reads m_event.
    m_event.reset();
}

void SpriteLayerInputManager::Send(std::string_view message) const {
    const TouchEvent& touch = *m_event;
    if (messageReceiver) return messageReceiver->SendMessage(message, touch);
    if (touch.pointerOnObject) touch.pointerOnObject->SendMessage(message, touch);
    // The comparison keeps an object that is both pressed and under the pointer from getting the
    // message twice.
    if (touch.pressObject && touch.pressObject != touch.pointerOnObject) touch.pressObject->SendMessage(message, touch);
}

}  // namespace quillabo
