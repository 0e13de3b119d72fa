#include "shell/widgets/icon_sheet.h"

#include "engine/canvas/image.h"

namespace quillabo {

std::shared_ptr<Sprite> IconSheet::Picture(const SpriteCache& cache, int number) const {
    auto found = cache.find(fmt::format("{}/{}{}", atlasName, spriteNamePrefix, number));
    return found == cache.end() ? nullptr : found->second;
}

void IconSheet::ShowAtNativeSize(Ref<Image> image, std::shared_ptr<Sprite> picture) {
    image->setSprite(std::move(picture));
    image->SetNativeSize();
}

}  // namespace quillabo
