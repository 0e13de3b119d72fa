// What is scooped out of a jar: green paste and lip mask. The tool stays in the hand from one scoop to the next.
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "levels/level2/make_slime_step1.h"

namespace quillabo::Level2 {
namespace {

void Tilt(Ref<Object> tool) {
    tween::LocalRotate(tool, 10.0f, 0.1f).SetLoops(2, Loop::Yoyo);
}

}  // namespace

Routine MakeSlimeStep1::AddGreenGlitter() {
    Ref<Object> paste = toolGreen->Find("pour");
    Voice("addGreenGlitterVo");
    co_await SlideIn(toolGreen);
    co_await OpenLid(toolGreen->Find("lid"), {.voice = "openGreenGlitterLidVo", .sound = "openGreenGlitterLid"});
    co_await SlideIn(toolSpoon);

    Voice("spoonGreenToSlimeBox");
    const Scooping spooning{toolSpoon, paste, toolSpoon->Find<SpriteRenderer>("green"), "spoonWork"};
    for (int scoop = 1; scoop <= 3; ++scoop) {
        co_await Scoop(spooning, GetSlot("11green_", scoop), [&] { Rise(paste, -0.1f, 0.1f); });
        if (scoop != 2) Award();
    }

    toolSpoon->EndDragAndBackPosition();
    co_await Seconds(0.5f);
    co_await SlideOut(toolGreen);
    co_await SlideOut(toolSpoon);
}

Routine MakeSlimeStep1::AddLipMask() {
    Ref<Object> mask = lipMask->Find("spoonTarget");
    Voice("addLipmaskVo");
    co_await SlideIn(lipMask);
    co_await OpenLid(lipMask->Find("lid"), {.voice = "openLipmaskLidVo", .sound = "openLipmaskLid"});
    co_await SlideIn(toolSlice);

    Voice("slimeLipMaskToSlimeBox");
    const Scooping slicing{toolSlice, mask, toolSlice->Find<SpriteRenderer>("slice"), "sliceWork"};
    for (Ref<Object> part : mask->ChildList())
        co_await Scoop(slicing, SlotFor("16lip_mask_", part), [&] { part->SetActive(false); });

    Award();
    toolSlice->EndDragAndBackPosition();
    co_await Seconds(0.5f);
    co_await SlideOut(lipMask);
    co_await SlideOut(toolSlice);
}

Routine MakeSlimeStep1::Scoop(Scooping scooping, Ref<Slot> slot, std::function<void()> onTaken) {
    co_await Dip(scooping.tool, scooping.jar);
    onTaken();
    scooping.load->setColor(Color::white);
    Tilt(scooping.tool);
    Sound(scooping.sound + "1");

    co_await Dip(scooping.tool, slimeBoxTarget);
    Sound(scooping.sound + "2");
    scooping.load->setColor(Color::clear);
    Tilt(scooping.tool);
    co_await DropOnto(slot, 1, 0.5f);
    Sparkle(slot->currentDisplay());
}

Routine MakeSlimeStep1::Dip(Ref<SpriteDrag> tool, Ref<Object> target) {
    // The finger may have lifted while the tool was not listening; it would hang in the air and follow any press.
    if (!world().Get<Input>().pointerHeld()) tool->EndDragAndBackPosition();
    co_await AtHome(tool);

    // A hint that began with the tool in the air would go on starting from there.
    ScopedListener home = tool->OnTweenBackAction.Add(this, [&] { Hint(tool, target); });
    co_await RubUntil(tool, target, [] { return true; }, {.autoBack = false});
}

}  // namespace quillabo::Level2
