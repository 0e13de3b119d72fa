/*
 * Converts a rig's slots into plain objects by setting a flag on the converter and advancing
 * frames, then looks at what has taken their place. The slot lid, with two displays, becomes a
 * switcher that keeps its index and colour. The slot powder is removed, and its only display moves
 * up to the rig with its world position; since index -1 had hidden it, it ends with alpha 0. The
 * slot that inherits from another stays a slot.
 */
#include "core/devtools/armature_slot_convert.h"

#include "core/bone2d/slot.h"
#include "core/util/display_objects.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

using ArmatureSlotConvertTest = WorldTest;

TEST_F(ArmatureSlotConvertTest, SlotsBecomeSwitchersOrGiveWayToTheirOneDisplay) {
    Load(R"(<Object name="rig"><ArmatureSlotConvert/>
        <Object name="lid"><Slot/><Object name="shut"/><Object name="open"><Sprite/></Object></Object>
        <Object name="powder" at="1 2"><Slot/><Object name="heap"><Sprite/></Object></Object>
        <Object name="shadow"><Slot inheritSlot="lid"/></Object></Object>)");
    Step();
    Find<Bone2D::Slot>("rig/lid")->setDisplayIndex(1);
    Find<Bone2D::Slot>("rig/lid")->color = {1, 0, 0};
    Find<Bone2D::Slot>("rig/powder")->setDisplayIndex(-1);
    Find<ArmatureSlotConvert>("rig")->execute = true;
    Step(2);

    EXPECT_EQ(Find<DisplayObjects>("rig/lid")->displayIndex, 1);
    EXPECT_EQ(Find<SpriteRenderer>("rig/lid/open")->color(), (Color{1, 0, 0}));
    EXPECT_FALSE(Find("rig")->TryFind("powder"));
    EXPECT_THAT(world.Find("rig/heap")->position(), IsAt(1, 2));
    EXPECT_EQ(Find<SpriteRenderer>("rig/heap")->alpha(), 0);
    EXPECT_THAT(Find("rig")->GetAllInChildren<Bone2D::Slot>(), ElementsAre(Find<Bone2D::Slot>("rig/shadow")));
}

}  // namespace
}  // namespace quillabo
