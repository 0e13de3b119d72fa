/*
 * Finds numbered icons in a sprite cache and shows them at their own size.
 */
#include "shell/widgets/icon_sheet.h"

#include "engine/canvas/image.h"

namespace quillabo {

std::shared_ptr<Sprite> IconSheet::Picture(const SpriteCache& cache, int number) const {
    // The slash is tried first: sheet "a", prefix "b" and number 3 give "a/b3", then "a#b3".
    for (char separator : {'/', '#'}) {
        auto found = cache.find(fmt::format("{}{}{}{}", atlasName, separator, spriteNamePrefix, number));
        if (found != cache.end()) return found->second;
    }
    return nullptr;
}

void IconSheet::ShowAtNativeSize(Ref<Image> image, std::shared_ptr<Sprite> picture) {
    image->setSprite(std::move(picture));
    image->SetNativeSize();
}

}  // namespace quillabo
