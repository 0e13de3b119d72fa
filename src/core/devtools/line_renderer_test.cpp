/*
 * Builds, on request, one child body for each point of the line, hinged to the one before it, and
 * from then on copies the children's positions back into the line at every fixed step. The point
 * count is taken once, in Start, and both later steps rely on it.
 */
#include "core/devtools/line_renderer_test.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(LineRendererTest);

void LineRendererTest::Describe(Description& d) {
    d.Field("control", &LineRendererTest::control);
    d.Field("setupRope", &LineRendererTest::setupRope);
}

void LineRendererTest::Start() {
    render = Require<LineRenderer>();
    renderPointCount = static_cast<int>(render->positions.size());
}

void LineRendererTest::Update() {
    if (!std::exchange(setupRope, false)) return;
    Ref<Rigidbody> previous;
    for (int i = 0; i < renderPointCount; ++i) {
        auto link = world().Create(std::to_string(i), this);
        link->setPosition(render->positions.at(i));
        auto body = link->Add<Rigidbody>();
        if (previous) {
            auto hinge = link->Add<HingeJoint>();
            hinge->connectedBody = previous;
            // The anchor is the previous body's place in this link's own space, so the link swings
            // about its predecessor.
            hinge->anchor = link->ToLocal(previous->position());
        } else {
            body->bodyType = BodyType::Static;  // Held by the control; it must not gather speed in the hand.
        }
        previous = body;
    }
    world().log().Info("设置完成!");
}

void LineRendererTest::FixedUpdate() {
    // Until the chain stands there is no child for each point to read from.
    if (renderPointCount == 0 || object().childCount() != renderPointCount) return;
    if (control) object().Child(0)->setPosition(control->position());
    for (int i = 0; i < renderPointCount; ++i) render->positions.at(i) = object().Child(i)->position();
}

}  // namespace quillabo
