// Something that knows how large it would like its rectangle to be.
#pragma once

#include "engine/base/math.h"

namespace quillabo {

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual float preferredWidth() const = 0;
    /// At the width that it has now.
    virtual float preferredHeight() const = 0;
};

}  // namespace quillabo
