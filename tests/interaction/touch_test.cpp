/*
 * Drives touch components with presses, carries and releases on small scenes staged as markup, and
 * checks what they report. Handlers leave a trace in call order, as words in the diary or letters
 * in an ear, and comparing the whole trace catches missing, extra and misplaced events at once.
 * The last tests need no finger: they check a toy that reacts to its own motion and components
 * that rework the staged objects.
 */
#include "interaction/touch/auto_add_bind.h"
#include "interaction/touch/sprite_layer_input_manager.h"
#include "interaction/touch/sprite_touch.h"
#include "interaction/touch/target_collider_transfer.h"
#include "pointer_test.h"

namespace quillabo {
namespace {

using TouchTest = PointerTest<>;

TEST_F(TouchTest, OnlyAShortPressThatEndsOnTheAreaClicks) {
    Stage(R"(<Object name="area"><BoxCollider size="2 2"/><SpriteTouch layerMask="All"/></Object>
             <Object name="cover" at="0.8 0 -1"><BoxCollider size="0.2 0.2"/></Object>)");
    auto touch = Find<SpriteTouch>("area");
    Watch(touch->onDown, "down");
    Watch(touch->onClick, "click");
    Watch(touch->onUp, "up");
    auto gesture = [&](Vec2 from, Vec2 to, int frames) {
        PressAt(from);
        CarryTo(to, frames);
        Release();
        // Taking the diary also empties it, so each gesture is judged by its own events.
        return TakeDiary();
    };
    EXPECT_EQ(gesture({0, 0}, {0, 0}, 2), "down click up");
    // The same spot, but held for 36 frames instead of 2: too long for a click.
    EXPECT_EQ(gesture({0, 0}, {0, 0}, 36), "down up");
    EXPECT_EQ(gesture({0, 0}, {3, 0}, 2), "down up");
    // x = 0.8 is inside the area, which reaches to 1, but the cover lies there at z = -1 and takes
    // the press.
    EXPECT_EQ(gesture({0.8f, 0}, {0, 0}, 2), "");
    touch->setTouchEnable(false);
    EXPECT_EQ(gesture({0, 0}, {0, 0}, 2), "");
}

TEST_F(TouchTest, APressedSpriteSwellsAndSounds) {
    Stage(R"(<Object name="button"><BoxCollider/><SpriteTouchScale/></Object>)");
    PressAt({0, 0});
    Step(15);
    EXPECT_NEAR(Find("button")->localScale().x, 1.1f, 1e-4);
    Release();
    Step(15);
    EXPECT_EQ(Find("button")->localScale().x, 1);
    EXPECT_THAT(Logged(LogKind::Sound), ElementsAre("UI/button"));
}

// Spells out the messages it receives, one letter for each call, so a string comparison checks
// their order too.
struct Ear : Component {
    template <char letter>
    void Hear(const SpriteLayerInputManager::TouchEvent&) {
        heard += letter;
    }
    static void Describe(Description& d) {
        d.Method("OnDown", &Ear::Hear<'D'>);
        d.Method("OnMove", &Ear::Hear<'M'>);
        d.Method("OnClick", &Ear::Hear<'C'>);
        d.Method("OnClickNone", &Ear::Hear<'N'>);
        d.Method("OnUp", &Ear::Hear<'U'>);
    }
    std::string heard;
};

TEST_F(TouchTest, TheRouterTellsThePressedSpriteAndTheOneUnderTheFinger) {
    Stage(R"(<Object name="router"><SpriteLayerInputManager/></Object>
             <Object name="a"><BoxCollider/></Object> <Object name="b" at="2 0"><BoxCollider/></Object>)");
    auto a = Find("a")->Add<Ear>(), b = Find("b")->Add<Ear>(), all = Find("router")->Add<Ear>();
    TapScreen(OnScreen({0, 0}));
    EXPECT_EQ(std::exchange(a->heard, ""), "DMCU");
    PressAt({0, 0});
    CarryTo({2, 0}, 1);
    Release();
    // The pressed sprite keeps hearing moves and the release after the finger has left it; b hears
    // them too but no down, and neither gets a click.
    EXPECT_EQ(a->heard, "DMMU");
    EXPECT_EQ(b->heard, "MU");
    Find<SpriteLayerInputManager>("router")->messageReceiver = all;
    TapScreen(OnScreen({0, 3}));
    // (0, 3) is clear of both sprites, so the receiver gets the click-none message in place of a
    // click, and no down.
    EXPECT_EQ(all->heard, "MNU");
}

TEST_F(TouchTest, WheelsTurnAndFishFlipWithTheirMotion) {
    Stage(R"(<Object name="toy"><AutoWheel/><FishFlipControl/></Object>)");
    auto toy = Find("toy");
    EXPECT_EQ(toy->localScale().y, -1);
    toy->setPosition({0.1f, 0, 0});
    Step();
    // A move of 0.1 to the right gives -12 degrees, or 120 per unit; the signed difference avoids
    // reading it as 348.
    EXPECT_NEAR(DeltaAngle(0, toy->localAngle()), -12, 1e-3);
    EXPECT_EQ(toy->localScale().y, 1);
}

TEST_F(TouchTest, AuthoringAids) {
    Stage(R"(<Object name="props">
               <AutoAddBind execute="true"/>
               <Object><TargetColliderTransfer source="jar" target="pot"/></Object>
               <Object name="salt"><BoxCollider/><SpriteDrag/></Object>
               <Object name="jar" at="1 2"><Object name="lid"><Object name="grip"><BoxCollider/></Object></Object></Object>
               <Object name="pot"><Object name="lid"/></Object>
             </Object>)");
    EXPECT_EQ(Find<Bind>("props/salt")->customComponentName, "SpriteDrag");
    Find<TargetColliderTransfer>("props/[TargetColliderTransfer]")->StartSet();
    // The grip keeps its world position of (1, 2) under its new parent, though the pot itself is
    // not placed there.
    EXPECT_THAT(Find("props/pot/lid/grip")->position(), IsAt(1, 2));
    EXPECT_EQ(Find("props/jar_old/lid")->childCount(), 0);
}

}  // namespace
}  // namespace quillabo
