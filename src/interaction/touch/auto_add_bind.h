// An authoring aid for the root of a level's props: marks each child, and every draggable sprite further down, with the
// component through which a step would hold it. It has no effect on play.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

/// The marker.
class Bind : public Component {
public:
    static void Describe(Description& d);

    std::string customComponentName;
};

class AutoAddBind : public Component {
public:
    static void Describe(Description& d);

    /// Set it to have the marking done once, in the next frame.
    bool execute = false;

private:
    void Start() override;
    void Update() override;
    void Mark(Object& prop) const;
};

}  // namespace quillabo
