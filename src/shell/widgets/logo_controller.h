// A logo that squashes, stretches and settles when it is tapped.
#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/scene/component.h"

namespace quillabo {

class LogoController : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override;
};

}  // namespace quillabo
