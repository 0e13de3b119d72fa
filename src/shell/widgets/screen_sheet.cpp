/*
 * Builds a tinted image under the scene's canvas and gives it a sorting order of its own, meant to
 * lie above the popups whatever their place in the tree.
 */
#include "shell/widgets/screen_sheet.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/world.h"

namespace quillabo {

Ref<Image> AddScreenSheet(World& world, std::string name, Color color) {
    constexpr Vec2 largerThanAnyScreen{2048};
    constexpr int abovePopups = 200;

    Ref<Object> canvas = world.FindWithTag("Canvas");
    // Tested before anything is created, so a scene without the tag is left as it was.
    if (!canvas) return nullptr;
    Ref<Object> sheet = world.Create(std::move(name), canvas);
    sheet->layer = canvas->layer;
    auto sorting = sheet->Add<Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = abovePopups;
    auto image = sheet->Add<Image>();
    image->setColor(color);
    image->rectTransform().setSizeDelta(largerThanAnyScreen);
    return image;
}

}  // namespace quillabo
