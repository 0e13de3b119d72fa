/*
 * Hands numbered sprites to the child icons in order, and merges their clicks into one event. Init
 * walks the children once, and SetUpIcon gives each its click handler, its picture and, if wanted,
 * a shaded copy. The two methods for decorations only build names from atlasName and need no Init.
 */
#include "shell/widgets/dy_icon_atlas.h"

#include "engine/canvas/image.h"
#include "shell/widgets/tool_icon_button.h"

namespace quillabo {
namespace {

constexpr Color chosenShade{0, 0, 0, 0.5f};
/// Of the "_01" that ends a sheet's name.
constexpr size_t sheetNumberLength = 3;

std::string Without(std::string text, std::string_view word) {
    // The word must not be empty, as it would be found at the same place for ever.
    for (size_t at = 0; (at = text.find(word, at)) != std::string::npos;) text.erase(at, word.size());
    return text;
}

}  // namespace

QUILLABO_COMPONENT(DyIconAtlas);

void DyIconAtlas::Describe(Description& d) {
    d.Field<DyIconAtlas, std::string>("atlasName", &DyIconAtlas::atlasName);
    d.Field<DyIconAtlas, std::string>("spriteNamePrefix", &DyIconAtlas::spriteNamePrefix);
    d.Field<DyIconAtlas, std::string>("displayIconName", &DyIconAtlas::displayIconName);
    d.Field("resetBtn", &DyIconAtlas::resetBtn);
    d.Field("toggleIconName", &DyIconAtlas::toggleIconName);
    d.Field("toggleIconUseGrayIconStyle", &DyIconAtlas::toggleIconUseGrayIconStyle);
    d.Field("onIconClick", &DyIconAtlas::onIconClick);
}

void DyIconAtlas::Init(const SpriteCache& cachedSprites) {
    // The order counts: an empty cache returns before _inited is set, so a later call can still do
    // the work. Once it is set, no icon gets a second click handler.
    if (cachedSprites.empty() || std::exchange(_inited, true)) return;
    int first = resetBtn ? 1 : 0;
    // Pictures count from 1. With a reset button, child 1 gets picture 1 and child 0 is left
    // alone, without a click handler from here.
    for (int i = first; i < object().childCount(); ++i)
        SetUpIcon(object().Child(i), Picture(cachedSprites, i - first + 1));
}

void DyIconAtlas::SetUpIcon(Ref<Object> icon, std::shared_ptr<Sprite> picture) {
    icon->Require<ToolIconButton>()->onClickEvent.Add(this, [this, icon] { onIconClick.Raise(icon); });
    auto display = icon->Find<Image>(displayIconName);
    if (picture) ShowAtNativeSize(display, std::move(picture));

    if (!toggleIconUseGrayIconStyle || !icon->TryFind(toggleIconName)) return;
    auto chosen = icon->Find<Image>(toggleIconName);
    chosen->setColor(chosenShade);
    // Copies what the icon now shows, as picture may have been moved away above, or was null and
    // the icon has kept its own.
    ShowAtNativeSize(chosen, display->sprite());
}

std::string DyIconAtlas::DecoSpriteNamePrefix() const {
    // The min stops the unsigned subtraction from wrapping when the name is shorter than three
    // characters. "Atlas_icon_hat_01" becomes "Atlas_icon_hat", then "icon_hat", then "hat".
    size_t length = atlasName.size() - std::min(atlasName.size(), sheetNumberLength);
    return Without(Without(atlasName.substr(0, length), "Atlas_"), "icon_");
}

std::string DyIconAtlas::CacheDecoSpriteKey(int index) const {
    // For "Atlas_icon_hat_01" and index 2 this gives "Atlas_hat_01/hat2".
    return fmt::format("{}/{}{}", Without(atlasName, "icon_"), DecoSpriteNamePrefix(), index);
}

}  // namespace quillabo
