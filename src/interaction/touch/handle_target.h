// Marks an object that tools are dropped on or rubbed over, and keeps whatever a script wants to note about it.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Collider;

class HandleTarget : public Component {
public:
    static void Describe(Description& d);

    /// The child "Arrow" and the object's own collider, if it has them; found when the component starts.
    Ref<Object> arrow;
    Ref<Collider> col;

    std::string userData;
    int userInteger = 0;
    float userFloat = 0;
    bool userBool = false;
    Ref<Object> userObject;
    Vec3 userVector3{0};

protected:
    void Start() override;
};

}  // namespace quillabo
