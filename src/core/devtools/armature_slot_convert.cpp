/*
 * Converts the slots below its object once each time `execute` is set, leaving out those that copy
 * another slot's pose. Convert carries the shown index and colour over to plain components, then
 * removes the slot.
 */
#include "core/devtools/armature_slot_convert.h"

#include "core/bone2d/slot.h"
#include "core/util/display_objects.h"
#include "core/util/util.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

void Convert(Bone2D::Slot& slot) {
    Object& holder = slot.object();
    int index = slot.displayIndex(), displays = holder.childCount();

    if (displays > 1) {
        holder.Add<DisplayObjects>()->ChangeDisplayWithIndex(index);
    } else if (index < 0 && displays == 1) {
        // Without a switcher, a hidden display stays on and is hidden by its colour.
        holder.Child(0)->SetActive(true);
        // The colour is written to the slot because the code below hands it on to the renderer.
        slot.color = Color::white.WithAlpha(0);
    }

    if (index < 0) slot.world().log().Info("{} display index is: {}", holder.name, index);
    // A hidden slot, at -1, has its first child painted.
    if (int shown = std::max(index, 0); shown < displays)
        if (auto renderer = holder.Child(shown)->Get<SpriteRenderer>()) renderer->setColor(slot.color);

    slot.setEnabled(false);
    slot.DestroyComponent();
    if (displays == 1) {
        // Moved out first, since destroying the holder would take its child along. With several
        // displays the holder stays, as it carries the switcher.
        holder.Child(0)->SetParent(holder.parent());
        holder.Destroy();
    }
}

}  // namespace

QUILLABO_COMPONENT(ArmatureSlotConvert);

void ArmatureSlotConvert::Describe(Description& d) {
    d.Field("execute", &ArmatureSlotConvert::execute);
}

void ArmatureSlotConvert::Start() {
    Util::LogColor(world(),
                   "本脚本可以将生成的Armature动画中，各个摆位置的工具/操作物体上的Slot去掉，"
                   "并替换成不依赖Armature组件的操作对象，按需使用",
                   "green");
}

void ArmatureSlotConvert::Update() {
    if (!std::exchange(execute, false)) return;
    for (const auto& slot : object().GetAllInChildren<Bone2D::Slot>(Among::All))
        if (!slot->inheritSlot) Convert(*slot);
    world().log().Info("Done!");
}

}  // namespace quillabo
