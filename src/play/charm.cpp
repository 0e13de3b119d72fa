// One piece of a decoration. It is hard, so it rides on a control point of the slime instead of bending with the mesh.
#include "engine/scene/component.h"
#include "engine/scene/description.h"

namespace quillabo::Level4 {

class Charm final : public Component {
public:
    static void Describe(Description& d) { d.Field("anchor", &Charm::anchor); }

    Ref<Object> anchor;

private:
    /// The outer control points lie on the slime's very edge, so every charm sits a little nearer the middle.
    static constexpr float inset = 0.82f;

    void LateUpdate() override { object().setLocalPosition(anchor->localPosition() * inset); }
};

QUILLABO_COMPONENT(Charm);

}  // namespace quillabo::Level4
