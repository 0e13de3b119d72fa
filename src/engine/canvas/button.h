// Raises an event when it is pressed and let go.
#pragma once

#include "engine/canvas/selectable.h"

namespace quillabo {

class Button : public Selectable {
public:
    static void Describe(Description& d);

    Event<> onClick;

private:
    void OnPressed() override { onClick.Raise(); }
};

}  // namespace quillabo
