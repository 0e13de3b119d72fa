// Gives the icons of a bar their pictures from the sprite cache, and reports which icon was clicked.
#pragma once

#include "core/util/bindable_event.h"
#include "engine/scene/component.h"
#include "shell/widgets/icon_sheet.h"

namespace quillabo {

class DyIconAtlas : public Component, public IconSheet {
public:
    static void Describe(Description& d);

    /// The first child is a reset button and not an icon.
    bool resetBtn = false;
    /// The child of each icon that is its chosen look, and whether that is a dark copy of the picture.
    std::string toggleIconName = "ToggleIcon";
    bool toggleIconUseGrayIconStyle = false;
    BindableEvent1 onIconClick;

    /// Only the first call with a cache that is not empty counts. An icon without a cached picture keeps its own.
    void Init(const SpriteCache& cachedSprites);
    bool Inited() const { return _inited; }

    /// The full-size decorations that the icons stand for: "Atlas_icon_hat_01" has "hat" in "Atlas_hat_01".
    std::string DecoSpriteNamePrefix() const;
    std::string CacheDecoSpriteKey(int index) const;

private:
    void SetUpIcon(Ref<Object> icon, std::shared_ptr<Sprite> picture);

    bool _inited = false;
};

}  // namespace quillabo
