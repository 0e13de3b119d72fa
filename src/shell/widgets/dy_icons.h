// Builds a whole bar of icons from a template, with only those that the sprite cache has a picture for.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "shell/widgets/icon_sheet.h"

namespace quillabo {

class DyIcons : public Component {
public:
    enum class Direction { Horizontal, Vertical };

    struct DyIconsConfig : IconSheet {
        /// The name of the bar's object.
        std::string iconListName;
        SpriteCache cachedSprites;
        Direction dir = Direction::Vertical;
        /// A chosen icon is covered by a grey copy of itself.
        bool useGrayCheckMark = false;
    };

    /// The bar waits off the screen, below `parent` or else the canvas.
    static Ref<DyIcons> CreateIcons(World& world, DyIconsConfig config, Ref<Object> parent = nullptr);

    void LoadIcons();

private:
    void SetUpIcon(Object& icon, const std::shared_ptr<Sprite>& picture) const;
    void FitToIcons() const;

    std::optional<DyIconsConfig> config;
};

using DyIconsConfig = DyIcons::DyIconsConfig;

}  // namespace quillabo
