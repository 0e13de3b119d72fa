/*
 * Loads small rigs from markup, advances frames and judges most outcomes by pixels, so a mistake
 * in drawing, tinting or ordering shows up as a wrong colour. LoadRig puts the rig under an object
 * called top and keeps it in the member rig; a test then alters slots, skins or clips through that
 * reference, and Seen advances one frame before it reads the middle of the screen. The pictures
 * are opaque single colours on a black background, so one drawn at half alpha or half tint reads
 * 80 in hex where it would read ff.
 */
#include "core/bone2d/armature.h"

#include "core/bone2d/anim_event.h"
#include "core/bone2d/world_displays.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

using namespace Bone2D;

class ArmatureTest : public PixelTest {
protected:
    // At 100 by 100 pixels each picture is one world unit square, so a display at the origin
    // covers the point that Seen reads.
    ArmatureTest() {
        SupplyPicture("red.png", Bitmap(100, 100, {255, 0, 0, 255}));
        SupplyPicture("green.png", Bitmap(100, 100, {0, 255, 0, 255}));
        SupplyPicture("blue.png", Bitmap(100, 100, {0, 0, 255, 255}));
    }

    // A test may call this repeatedly: rig then points at the newly loaded armature, so slots have
    // to be fetched again. The layer UI also gives the parent a Canvas, which the same markup
    // needs to be drawn as canvas displays.
    void LoadRig(std::string_view content, std::string_view attributes = "", std::string_view layer = "Default") {
        Load(fmt::format(R"(<Object name="camera" at="0 0 -10"><Camera backgroundColor="#000000"/></Object>
                            <Object name="top" layer="{}">{}<Object name="rig"><Rig {}>{}</Rig></Object></Object>)",
                         layer, layer == "UI" ? "<Canvas/>" : "", attributes, content));
        rig = Find<Armature>("top/rig");
        Step();
    }
    /// What the middle of the screen shows after the next frame.
    Pixel Seen() {
        Step();
        return PixelAt({0, 0});
    }

    // The slots lie on top of each other and are drawn in the order written: blue covers green,
    // which covers red.
    static constexpr auto stack =
        R"(<Slot name="r" image="red.png"/><Slot name="g" image="green.png"/><Slot name="b" image="blue.png"/>)";
    Ref<Armature> rig;
};

TEST_F(ArmatureTest, AnAnimatedDisplayIndexCountsOnlyOnWholeNumbers) {
    LoadRig(
        R"(<Slot name="s" image="red.png"><Display image="green.png"/><Display><Sprite image="blue.png"/></Display></Slot>)");
    auto slot = rig->GetSlot("s");
    // Halfway between two indices selects neither, so the red display 0 stays.
    slot->m_DisplayIndex = 1.5f;
    EXPECT_THAT(Seen(), IsColor("#ff0000"));
    // Close enough to 2 to count as whole, which shows the sprite nested in the third display.
    slot->m_DisplayIndex = 2.00005f;
    slot->color.a = 0.5f;
    EXPECT_THAT(Seen(), IsColor("#000080"));

    // With the animator off, a value written straight to the slot's field is no longer picked up:
    // alpha 1 would have given 0000ff. The explicit call below still takes effect, and -1 shows no
    // display.
    rig->animator()->setEnabled(false);
    slot->color.a = 1;
    EXPECT_THAT(Seen(), IsColor("#000080"));
    rig->ChangeSlotDisplayIndex("s", -1);
    EXPECT_THAT(Seen(), IsColor("#000000"));
}

TEST_F(ArmatureTest, DepthOffsetsReorderSlotsInEveryKindOfRig) {
    for (std::string kind : {"plain", "flipped", "merged", "canvas"}) {
        SCOPED_TRACE(kind);
        LoadRig(std::string(stack) + (kind == "merged" ? "<ArmatureMesh/>" : ""),
                kind == "flipped" ? R"(flipX="true")" : "", kind == "canvas" ? "UI" : "Default");
        EXPECT_THAT(Seen(), IsColor("#0000ff"));
        // An offset of 1 lifts red from place 0 to place 1, above green but still below blue. Red
        // therefore appears only once blue is transparent, and resetting the order puts green back
        // over it.
        rig->GetSlot("r")->m_z = 1;
        EXPECT_THAT(Seen(), IsColor("#0000ff"));
        rig->GetSlot("b")->color.a = 0;
        EXPECT_THAT(Seen(), IsColor("#ff0000"));
        rig->ResetSlotZOrder();
        EXPECT_THAT(Seen(), IsColor("#00ff00"));
    }
}

TEST_F(ArmatureTest, ImpossibleDepthOffsetsAreReportedOnceAndSkipped) {
    // A slot's place is its index plus its offset, and three slots have places 0 to 2. Red at 0+3
    // or 0-1 falls outside; in the last pair red at 0+2 and green at 1+1 both claim place 2.
    for (auto [red, green] : {std::pair(3, 0), {-1, 0}, {2, 1}}) {
        LoadRig(stack);
        rig->GetSlot("r")->setZ(red);
        rig->GetSlot("g")->setZ(green);
        // Three frames with the same bad offsets must leave exactly one problem, which names the
        // rig's path.
        Step(3);
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("top/rig")));
        EXPECT_THAT(Seen(), IsColor("#0000ff"));
    }
}

TEST_F(ArmatureTest, ASkinReplacesTheDefaultDisplayAndTakesItsTint) {
    LoadRig(R"(<Slot name="s" alpha="0.5" image="red.png" target="fit"><Display image="blue.png" skin="sky"/></Slot>)",
            R"(skins="default, sky, bare")");
    rig->setSkinName("sky");
    // The three skin names have indices 0 to 2, so 3 is ignored and sky stays in force. Its blue
    // display takes the slot's alpha of 0.5.
    rig->setSkinIndex(3);
    EXPECT_THAT(Seen(), IsColor("#000080"));
    rig->ChangeSpriteFrame(rig->GetSlot("s")->currentDisplay(), LoadTexture(world, "green.png"));
    EXPECT_THAT(Seen(), IsColor("#008000"));
    rig->ChangeSlotDisplayIndex("s", -1);
    EXPECT_THAT(Seen(), IsColor("#000000"));
    // The skin bare has no display of its own here, so index 0 falls back to the default red one,
    // still at half alpha.
    rig->setSkinName("bare");
    rig->ChangeSlotDisplayIndex("s", 0);
    EXPECT_THAT(Seen(), IsColor("#800000"));
    // The target does not depend on the displays: it is still active after they were hidden and
    // swapped.
    EXPECT_TRUE(rig->Find("s/target")->activeInHierarchy());
}

TEST_F(ArmatureTest, BlendModesComeAndGo) {
    for (const char* layer : {"Default", "UI"}) {
        LoadRig(R"(<Slot name="r" image="red.png"/><Slot name="b" image="blue.png" blend="add" alpha="0.5"/>)", "",
                layer);
        // Add keeps the red below and adds half of the blue. Multiply at alpha 0.5 keeps half of
        // the red, since the other half is multiplied by blue's red channel of 0. Normal mixes the
        // two half and half.
        EXPECT_THAT(Seen(), IsColor("#ff0080"));
        rig->GetSlot("b")->setBlendMode(BlendMode::Multiply);
        EXPECT_THAT(Seen(), IsColor("#800000"));
        rig->GetSlot("b")->setBlendMode(BlendMode::Normal);
        EXPECT_THAT(Seen(), IsColor("#800080"));
        // Premultiplied alpha changes how the colours are passed on, not the result, so the pixel
        // must stay the same.
        rig->setPreMultiplyAlpha(true);
        EXPECT_THAT(Seen(), IsColor("#800080"));
    }
}

// The stack sits two rigs deep inside the outer one. The grey tint must reach it exactly once:
// blue at 0.5 reads 80, while a second multiplication would give 40.
TEST_F(ArmatureTest, NestedRigsStayInTheirSlotAndAreTintedOnce) {
    LoadRig(fmt::format(
        R"(<Slot name="a"><Display><Rig><Slot name="b"><Display><Rig>{}</Rig></Display></Slot></Rig></Display></Slot>
                           <Ingredient name="cover" image="green.png"/>)",
        stack));
    rig->color = {0.5f, 0.5f, 0.5f, 1};
    EXPECT_THAT(Seen(), IsColor("#000080"));
    // The ingredient starts out unseen and is the outer rig's last slot, so once opaque it covers
    // the whole nested rig, tinted like the rest.
    rig->GetSlot("cover")->color.a = 1;
    EXPECT_THAT(Seen(), IsColor("#008000"));
}

TEST_F(ArmatureTest, AnimationsPlayInTurnRaiseEventsAndCallBackUnlessPaused) {
    LoadRig(R"(<Bone name="hip"><Bone name="arm"/></Bone>
               <Clip name="up" length="0.5"><Track bone="arm" at.y="0, 1"/><Event time="0.2" string="hop$$boing" int="3"/></Clip>
               <Clip name="out" length="0.5"><Track bone="arm" at.x="0, 2"/></Clip>)");
    std::vector<std::string> heard;
    // The event's string is split at the dollar signs into name, string parameter and sound. In
    // hop$$boing the middle part is empty, hence the two bars side by side in the expected text.
    rig->Require<AnimEvent>()->onBoneEvent.Add(rig, [&](const EventData& event) {
        heard.push_back(fmt::format("{}|{}|{}|{}", event.eventName, event.stringParam, event.sound, event.intParam));
    });
    bool done = false;
    rig->PlayAnimations({"up", "out"}, [&] { done = true; }, 0.1f);
    StepSeconds(0.75f);
    // At speed 0 the second that follows must not count. Of two half-second clips, 0.75 seconds
    // have been played, so the callback is still some 18 frames away when the speed returns.
    rig->animator()->speed = 0;
    RoutineHandle sync = rig->Sync();
    StepSeconds(1);
    EXPECT_TRUE(sync.running());
    rig->animator()->speed = 1;
    EXPECT_NEAR(StepUntil([&] { return done; }), 18, 3);
    EXPECT_FALSE(sync.running());
    // The first clip left the arm at y 1. The second has no track for y, and the arm still ends at
    // y 0, so a finished clip leaves no trace.
    EXPECT_THAT(rig->Find("hip/arm")->position(), IsAt(2, 0, 0.02f));
    EXPECT_THAT(heard, ElementsAre("hop||boing|3"));

    // An unknown name also ends what was playing instead of leaving the last clip current.
    rig->PlayAnimation("missing");
    EXPECT_FALSE(rig->animator()->currentClip());
}

TEST_F(ArmatureTest, AMeshAndItsColliderFollowTheirBonesUntilTheRigIsSwitchedOff) {
    LoadRig(R"(<Bone name="foot" at="0 -0.5"/><Bone name="head" at="0 0.5"/>
               <Slot name="s"><Mesh image="red.png" grid="2 2" bones="foot, head" collider="true" controls="true"/></Slot>)");
    auto hull = rig->Find<PolygonCollider>("s/s");
    // Raising this bone from 0.5 to 1.5 stretches the top of the mesh, and moving control v1 to -1
    // stretches the bottom. Both probed points lie outside the undeformed square, which ends at
    // 0.5 either way, so picture and collider must both have followed.
    rig->Find("head")->setLocalPosition({0, 1.5f, 0});
    rig->Find("s/s/v1")->setLocalPosition({0, -1, 0});
    Step();
    for (Vec2 point : {Vec2(0, 1.4f), Vec2(0, -0.9f)}) {
        EXPECT_THAT(PixelAt(point), IsColor("#ff0000"));
        EXPECT_TRUE(hull->Contains(point));
    }

    rig->GetSlot("s")->color = Color::black;
    // Switching the rig off and on discards the black tint and the deformation: the slot is red
    // and the collider one unit square again.
    rig->SetActive(false);
    rig->SetActive(true);
    EXPECT_THAT(Seen(), IsColor("#ff0000"));
    EXPECT_THAT(hull->bounds().size(), IsAt(1, 1));
}

// Two bones of length 1 reach a ball at (1, -1) with the elbow at a right angle, at either (0, -1)
// or (1, 0). The first is expected from each starting angle. Flipping mirrors x, which moves the
// ball and the other solution but leaves (0, -1) where it is.
TEST_F(ArmatureTest, AChainReachesItsTargetBendingTheWayItIsTold) {
    // From these angles the elbow is first driven to its folded and to its straight limit.
    for (auto [angle, flip] : {std::pair(0, false), {-30, false}, {-30, true}}) {
        LoadRig(fmt::format(
                    R"(<Bone name="arm" angle="{}"><BoneIK targetIK="ball" endTransform="elbow/tip" iterations="40"/>
                     <Bone name="elbow" at="1 0" angle="10"><Bone name="tip" at="1 0" inheritRotation="ball" inheritScale="ball"/></Bone>
                   </Bone>
                   <Object name="ball" at="1 -1" angle="30" scale="2 3"/> <Slot name="ring" inherit="ball"/>)",
                    angle),
                fmt::format(R"(flipX="{}")", flip));
        Step();
        Vec2 ball = rig->Find("ball")->position();
        EXPECT_THAT(rig->Find("arm/elbow/tip")->position(), IsNear(ball, 0.01f));
        EXPECT_THAT(rig->Find("arm/elbow")->position(), IsAt(0, -1, 0.02f));
        // The tip takes rotation and scale from the ball instead of from its parent bones, so both
        // are compared in world terms.
        EXPECT_THAT(rig->Find("arm/elbow/tip")->eulerAngles(), IsNear(rig->Find("ball")->eulerAngles(), 0.1f));
        EXPECT_THAT(rig->Find("arm/elbow/tip")->lossyScale(), IsNear(rig->Find("ball")->lossyScale(), 1e-3f));
        EXPECT_THAT(rig->Find("ring")->position(), IsNear(ball, 0.01f));
    }
}

TEST_F(ArmatureTest, DisplaysChangeByFrameOrTextureAndACloneIsItsOwn) {
    LoadRig(R"(<Slot name="s" image="red.png"/>)", R"(frames="green.png" flipX="true")");
    // Cloned before the display changes, so the copy must keep its red picture while the original
    // turns green.
    auto clone = rig->object().Clone()->Require<Armature>();
    clone->object().setPosition({2, 0, 0});
    rig->ChangeSpriteFrame("s", "green.png");
    // A name that is not among the rig's frames leaves the current picture alone.
    rig->ChangeSpriteFrame("s", "missing");
    clone->GetSlot("s")->color.a = 0.5f;
    EXPECT_THAT(Seen(), IsColor("#00ff00"));
    EXPECT_THAT(PixelAt({2, 0}), IsColor("#800000"));
    // The copy of a flipped rig must not be flipped a second time.
    EXPECT_EQ(clone->object().localEulerAngles(), rig->object().localEulerAngles());

    rig->ChangeSpriteFrame("s", LoadTexture(world, "blue.png"));
    EXPECT_THAT(Seen(), IsColor("#0000ff"));
}

TEST_F(ArmatureTest, EveryKindOfDisplayCanBeChangedByItsOwnCallOnly) {
    // Pairs a kind of display with the one call that may change it. The lambdas read rig when they
    // run, so a single table serves the rig loaded in each round.
    struct Case {
        const char *layer, *display;
        std::function<void(Armature::TexturePtr)> byTexture;
        std::function<void()> toGreen;
    };
    constexpr auto quad = R"(<Display image="red.png"/>)", mesh = R"(<Mesh image="red.png" grid="2 2"/>)";
    auto green = LoadSprite(world, "green.png");
    const Case cases[] = {
        {"Default", quad, [&](auto t) { rig->ChangeSpriteFrame("s", t); },
         [&] { rig->ChangeSpriteFrame("s", "green.png"); }},
        {"Default", mesh, [&](auto t) { rig->ChangeSpriteMesh("s", t); },
         [&] { rig->ChangeSpriteMesh("s", "green.png"); }},
        {"Default", R"(<Display><Sprite image="red.png"/></Display>)",
         [&](auto t) { rig->ChangeSpriteRenderer("s", t); }, [&] { rig->ChangeSpriteRenderer("s", green); }},
        {"UI", quad, [&](auto t) { rig->ChangeUIFrame("s", t); }, [&] { rig->ChangeUIFrame("s", "green.png"); }},
        {"UI", mesh, [&](auto t) { rig->ChangeUIMesh("s", t); }, [&] { rig->ChangeUIMesh("s", "green.png"); }},
        {"UI", R"(<Display><Image image="red.png"/></Display>)", [&](auto t) { rig->ChangeImage("s", t); },
         [&] { rig->ChangeImage("s", green); }},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(fmt::format("{} {}", kind.layer, kind.display));
        LoadRig(fmt::format(R"(<Slot name="s">{}</Slot>)", kind.display), R"(frames="green.png")", kind.layer);
        // A null texture is ignored, and so are the calls meant for the other kinds, hence still
        // red afterwards.
        kind.byTexture(nullptr);
        for (const Case& other : cases)
            if (&other != &kind) other.toGreen();
        EXPECT_THAT(Seen(), IsColor("#ff0000"));
        kind.byTexture(LoadTexture(world, "blue.png"));
        EXPECT_THAT(Seen(), IsColor("#0000ff"));
        kind.toGreen();
        EXPECT_THAT(Seen(), IsColor("#00ff00"));
    }
}

TEST_F(ArmatureTest, AQuadTurnsARotatedFrameUprightAndBrightensUpToThreefold) {
    auto quad = world.Create("quad")->Add<SpriteFrame>();
    quad->pivot = {0, 0};
    quad->setFrame(std::make_shared<TextureFrame>(TextureFrame{
        .rect = {0, 0, 100, 50}, .frameSize = {0, 0, 100, 50}, .atlasTextureSize = {200, 200}, .isRotated = true}));
    // The 100 by 50 region is stored on its side, so the upright quad is 50 by 100 pixels, or 0.5
    // by 1 unit, measured from a pivot in its lower left corner.
    EXPECT_THAT(quad->mesh().vertices, ElementsAre(IsAt(0, 0), IsAt(0, 1), IsAt(0.5f, 1), IsAt(0.5f, 0)));
    // In a 200 pixel atlas the region spans u 0 to 0.5 and, counted from the top, v 0.75 to 1. The
    // corners are shifted by a quarter turn, so the quad's left edge runs along the region's lower
    // side.
    EXPECT_THAT(quad->mesh().uvs, ElementsAre(IsAt(0.5f, 0.75f), IsAt(0, 0.75f), IsAt(0, 1), IsAt(0.5f, 1)));

    quad->brightness = 2;
    // Brightness 2 multiplies by 3, alpha included, and nothing is clamped at 1: 0.25 becomes 0.75
    // and 1 becomes 3.
    EXPECT_EQ(quad->VertexColor({0.25f, 0, 1, 1}), (Color{0.75f, 0, 3, 3}));
}

}  // namespace
}  // namespace quillabo
