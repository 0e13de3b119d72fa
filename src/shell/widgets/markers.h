// Components without behaviour, by which scenes mark their icon bars and scroll views.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class IconManager : public Component {};

class ScrollEnhance : public Component {};

class HiddenContent : public Component {
public:
    static void Describe(Description& d);

    std::vector<Ref<Object>> hiddenContent;
};

}  // namespace quillabo
