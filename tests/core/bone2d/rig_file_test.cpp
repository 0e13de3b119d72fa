/*
 * Covers how rig markup becomes objects: rigs kept in their own file, ingredients, targets, the
 * geometry of slots and the complaints about faulty markup. Rig files are supplied to Content in
 * memory before the scene that names them is loaded. LoadRig then builds that scene, advances a
 * frame and returns the armature, which the tests examine through pixels, render statistics and
 * the object tree.
 */
#include "core/bone2d/bone2d_extensions.h"
#include "core/bone2d/world_displays.h"
#include "engine/assets/content.h"
#include "engine/physics/collider.h"
#include "engine/render/render_system.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

class RigFileTest : public PixelTest {
protected:
    RigFileTest() {
        // In world units this picture is 2 by 0.4 and the blue one 1 by 1.
        SupplyPicture("red.png", Bitmap(200, 40, {255, 0, 0, 255}));
        SupplyPicture("blue.png", Bitmap(100, 100, {0, 0, 255, 255}));
    }

    Ref<Armature> LoadRig(std::string_view rig, std::string_view others = "") {
        Load(fmt::format(
            R"(<Object name="camera" tag="MainCamera" at="0 0 -10"><Camera backgroundColor="#000000"/></Object>
                            <Object name="slime">{}</Object> {})",
            rig, others));
        Step();
        return Find<Armature>("slime");
    }
};

TEST_F(RigFileTest, AnIngredientIsUnseenUntilItIsFadedIn) {
    world.Get<Content>().Supply("rigs/tub.xml", R"(<Rig><Slot name="base" image="blue.png"/></Rig>)");
    // At scale 0.5 the red strip is 1 by 0.2 units around (0.4, 0). It therefore covers (0.2, 0)
    // but not (0.2, 0.15), where blue must remain visible after the fade.
    auto slime = LoadRig(R"(<Rig file="tub"><Ingredient name="polish" image="red.png" scale="0.5" at="0.4 0"/></Rig>)");
    EXPECT_THAT(PixelAt({0.2f, 0}), IsColor("#0000ff"));
    // Two triangles are the blue quad alone: an unseen ingredient adds nothing to the frame.
    EXPECT_EQ(world.Get<RenderSystem>().stats().triangles, 2);

    Bone2DExtensions::DOFade(slime->GetSlot("polish"), 1, 0.5f);
    StepSeconds(0.6f);
    EXPECT_THAT(PixelAt({0.2f, 0}), IsColor("#ff0000"));
    EXPECT_THAT(PixelAt({0.2f, 0.15f}), IsColor("#0000ff"));
    // The scale from the markup belongs to the slot, so its display keeps a scale of 1.
    EXPECT_EQ(slime->GetSlot("polish")->currentDisplay()->localScale(), Vec3(1));
    EXPECT_FALSE(slime->GetSlot("missing"));
}

TEST_F(RigFileTest, ATargetIsAPaddedChildThatOutlastsTheDisplay) {
    auto slime = LoadRig(R"(<Rig><Ingredient name="polish" at="1 2" target="fit">
                              <Object name="mark"/> <Display image="red.png" at="0.5 0"/>
                            </Ingredient></Rig>)");
    auto slot = slime->GetSlot("polish");
    // The display comes first among the children, although the markup names another object before
    // it.
    EXPECT_EQ(slot->currentDisplay(), slot->object().Child(0));
    // Shrinking and then hiding the display must not touch the target, which hangs on the slot and
    // not on the display.
    slot->currentDisplay()->setLocalScale(Vec3(0));
    slot->setDisplayIndex(-1);

    auto target = slot->object().GetInChildren<Collider>();
    EXPECT_EQ(target->object().parent(), slot->object());
    EXPECT_EQ(target->object().layer, Layer::HandleTarget);
    // The slot at (1, 2) plus the display's offset of 0.5. The width stays at the picture's 2
    // units, while the height grows from 0.4 to 1.1.
    EXPECT_THAT(target->position(), IsAt(1.5f, 2));
    EXPECT_THAT(target->bounds().size(), IsAt(2, 1.1f));
    EXPECT_TRUE(slot->Find("mark")->activeInHierarchy());
}

TEST_F(RigFileTest, SlotsLieWhereSpritesWouldAndShareTheirDrawCall) {
    auto slime = LoadRig(R"(<Rig><Slot name="a" image="common/hand"/><Slot name="b" image="common/hand"/></Rig>)",
                         R"(<Object name="plain"><Sprite image="common/hand"/></Object>)");
    // A frame has to be drawn before there are statistics. Two slots and a plain sprite with the
    // same picture must then go out in one call.
    Screen();
    EXPECT_EQ(world.Get<RenderSystem>().stats().drawCalls, 1);

    auto sprite = LoadSprite(world, "common/hand");
    const Mesh& quad = slime->Find<Bone2D::SpriteFrame>("a/a")->mesh();
    // Vertices 0 and 2 are opposite corners, so comparing them with the sprite's trimmed rectangle
    // and its uv settles the whole quad.
    EXPECT_THAT(quad.vertices[0], IsNear(sprite->trimmed().min() / pixelsPerUnit, 1e-4f));
    EXPECT_THAT(quad.vertices[2], IsNear(sprite->trimmed().max() / pixelsPerUnit, 1e-4f));
    EXPECT_THAT(quad.uvs[0], IsNear(sprite->uv().min(), 1e-6f));
    EXPECT_THAT(quad.uvs[2], IsNear(sprite->uv().max(), 1e-6f));
}

TEST_F(RigFileTest, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(<Slot name="a"/><Slot name="a"/>)", "second slot called a"},
        {R"(<Slot name="a" image="nowhere/nothing"/>)", "nowhere/nothing"},
        {R"(<Slot name="a" colour="#ffffff"/>)", "colour"},
        {R"(<Slot name="a" bone="arm"/>)", "no bone arm"},
        {R"(<Slot name="a"><Mesh image="red.png" grid="0 2"/></Slot>)", "grid"},
        {R"(<Slot name="a"><Display image="red.png" skin="party"/></Slot>)", "unknown skin"},
        {R"(<Clip name="c"><Track slot="eyes" angle="0, 1"/></Clip>)", "no slot eyes"},
    };
    for (auto [content, complaint] : faults) {
        world.Get<Content>().Supply("rigs/bad.xml", fmt::format("<Rig>\n{}</Rig>", content));
        EXPECT_THAT(
            [&] { Load(R"(<Object><Rig file="bad"/></Object>)"); },
            ::testing::ThrowsMessage<Error>(::testing::AllOf(HasSubstr("rigs/bad.xml:2"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace quillabo
