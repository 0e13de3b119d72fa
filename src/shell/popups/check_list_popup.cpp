/*
 * Hides the step marks and adds the book to the pictures to preload, then puts it on the
 * background when the base popup calls OnStart.
 */
#include "shell/popups/check_list_popup.h"

#include "engine/canvas/image.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr const char* bookPath = "comm/openBook.png";

}  // namespace

QUILLABO_COMPONENT(CheckListPopup);

void CheckListPopup::Describe(Description& d) {
    BasePopUp::Describe(d);
    d.Field("bg", &CheckListPopup::bg);
    d.Field("step1", &CheckListPopup::step1);
    d.Field("step2", &CheckListPopup::step2);
    d.Field("step3", &CheckListPopup::step3);
    d.Field("step4", &CheckListPopup::step4);
    d.Field("step5", &CheckListPopup::step5);
}

void CheckListPopup::Start() {
    for (Ref<Image> step : {step1, step2, step3, step4, step5})
        if (step) step->object().setLocalScale(Vec3(0));
    // Added before the base Start, which begins the opening that leads to the preload.
    preLoadTextures.push_back({.path = bookPath});
    BasePopUp::Start();
}

void CheckListPopup::OnStart() {
    BasePopUp::OnStart();
    bg->setSprite(loadedSprite[bookPath]);
    // A missing picture does not stop the popup; it opens without the book.
    if (!bg->sprite()) world().log().Error("Picture not found: {}", bookPath);
}

}  // namespace quillabo
