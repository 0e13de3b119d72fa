/*
 * Registers the note fields for scenes. arrow and col are not registered, because Start looks them
 * up, so both are null until then.
 */
#include "interaction/touch/handle_target.h"

#include "engine/physics/collider.h"

namespace quillabo {

QUILLABO_COMPONENT(HandleTarget);

void HandleTarget::Describe(Description& d) {
    d.Field("userData", &HandleTarget::userData);
    d.Field("userInteger", &HandleTarget::userInteger);
    d.Field("userFloat", &HandleTarget::userFloat);
    d.Field("userBool", &HandleTarget::userBool);
    d.Field("userObject", &HandleTarget::userObject);
    d.Field("userVector3", &HandleTarget::userVector3);
}

void HandleTarget::Start() {
    arrow = object().TryFind("Arrow");
    col = Get<Collider>();
}

}  // namespace quillabo
