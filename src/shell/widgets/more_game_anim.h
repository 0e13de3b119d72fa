// Makes a more-games sprite bounce when its collider is pressed.
#pragma once

#include "engine/physics/collider.h"

namespace quillabo {

class MoreGameAnim : public Component {
public:
    static void Describe(Description& d);

    /// The share by which it swells, and the seconds of the whole bounce.
    float changeScale = 0.07f, during = 0.4f;

    bool IsInputHitMoregame();

private:
    void Update() override;

    /// Learnt at the first press, so that a press in mid-bounce cannot make it creep.
    float _baseScale = 0;
    ColliderList hits;
};

}  // namespace quillabo
