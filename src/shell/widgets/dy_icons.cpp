/*
 * Builds a bar from a template and trims it to the pictures at hand. CreateIcons stores the config
 * before it calls LoadIcons, which does nothing without one. LoadIcons fills the children that
 * have a picture, removes the others and lets FitToIcons set the bar's length. SetUpIcon and
 * FitToIcons read the config unchecked, so they rely on that test.
 */
#include "shell/widgets/dy_icons.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/scene/scenes.h"

namespace quillabo {
namespace {

constexpr Vec3 offScreen{-2000, 0, 0};
constexpr Color checkMarkGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

QUILLABO_COMPONENT(DyIcons);

Ref<DyIcons> DyIcons::CreateIcons(World& world, DyIconsConfig config, Ref<Object> parent) {
    if (!parent) parent = world.FindWithTag("Canvas");
    Ref<Object> bar = Instantiate(world, config.dir == Direction::Vertical ? "DyIconsV" : "DyIconsH", parent);
    bar->setLocalPosition(offScreen);
    bar->name = config.iconListName;
    auto icons = bar->Require<DyIcons>();
    // Moved only now, after dir and iconListName have been read from it.
    icons->config = std::move(config);
    icons->LoadIcons();
    return icons;
}

void DyIcons::LoadIcons() {
    if (!config) return;
    int number = 0;
    for (Ref<Object> icon : object().ChildList()) {
        // The number goes up for removed icons too, so it stays tied to the place in the template:
        // with pictures 1 and 3, the first and third children remain.
        if (auto picture = config->Picture(config->cachedSprites, ++number)) {
            SetUpIcon(*icon, picture);
        } else {
            // Taken out now, since destruction waits for the end of the frame.
            icon->SetActive(false);
            icon->SetParent(nullptr);
            icon->Destroy();
        }
    }
    // Comes after the removals, since it counts the children that are left.
    FitToIcons();
}

void DyIcons::SetUpIcon(Object& icon, const std::shared_ptr<Sprite>& picture) const {
    IconSheet::ShowAtNativeSize(icon.Find<Image>(config->displayIconName), picture);
    if (!config->useGrayCheckMark) return;
    auto checkMark = icon.Find<Image>("Toggle");
    IconSheet::ShowAtNativeSize(checkMark, picture);
    // Later siblings are drawn on top, so the mark covers the picture.
    checkMark->object().SetAsLastSibling();
    checkMark->setColor(checkMarkGrey);
}

void DyIcons::FitToIcons() const {
    auto layout = Require<LayoutGroup>();
    auto count = static_cast<float>(object().childCount());
    // The first icon's size stands for all of them. An empty bar gets 0 and shrinks to its
    // padding.
    Vec2 icon = count > 0 ? object().Child(0)->Require<RectTransform>()->size() : Vec2(0);
    // Each icon brings one spacing, the last one too: three icons of 100 with a spacing of 10 give
    // 330, and a padding of 5 at both ends makes 340.
    Vec2 length = (icon + layout->spacing) * count;
    if (config->dir == Direction::Horizontal) {
        Require<RectTransform>()->setWidth(length.x + layout->padding.left + layout->padding.right);
    } else {
        Require<RectTransform>()->setHeight(length.y + layout->padding.top + layout->padding.bottom);
    }
}

}  // namespace quillabo
