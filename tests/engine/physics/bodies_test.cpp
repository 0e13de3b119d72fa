/*
 * Drops bodies into containers built from markup, moves and turns those containers by their
 * transforms, and checks where the bodies come to rest. Further tests feed the physics degenerate
 * shapes and scales, record trigger callbacks with a small component, and run the sample scene
 * with its bowl and chain. Positions are compared after fixed spans of simulated time, with
 * tolerances where bodies settle.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

// Writes down trigger callbacks in the order they come. Describe registers the handlers under the
// names the engine calls, which is why they can stay private.
class ContactRecorder : public Component {
public:
    static void Describe(Description& d) {
        d.Method("OnTriggerEnter2D", &ContactRecorder::Enter);
        d.Method("OnTriggerStay2D", &ContactRecorder::Stay);
        d.Method("OnTriggerExit2D", &ContactRecorder::Exit);
    }
    std::vector<std::string> heard;

private:
    void Enter(Ref<Collider> other) { heard.push_back("enter " + other->name()); }
    void Exit(Ref<Collider> other) { heard.push_back("exit " + other->name()); }
    void Stay(Ref<Collider>) {
        // Stay can come on many frames in a row, so repeats are folded into one entry. Reading
        // back() relies on an enter having been heard first.
        if (heard.back() != "stay") heard.push_back("stay");
    }
};

using BodiesTest = WorldTest;

TEST_F(BodiesTest, PearlsFallIntoABoxRideInItAndArePouredIntoAShell) {
    // Repeat pairs its lists by position: box stands at -3 3 with scale 1, shell at 3 -4 with
    // scale 2. The inner floor of the walls lies at local height 0 between x -1 and 1. The 4 by 4
    // box around them isn't on the Physics layer, and the pearls must fall through it.
    Load(R"(<Repeat name="box | shell" at="-3 3 | 3 -4" scale="1 | 2">
              <Object name="{name}" at="{at}" scale="{scale}">
                <BoxCollider size="4 4"/>
                <Object name="walls" layer="Physics" scale="-1 1">
                  <PolygonCollider points="-1.2 1, -1.2 -0.3, 1.2 -0.3, 1.2 1, 1 1, 1 0, -1 0, -1 1"/>
                </Object>
              </Object>
            </Repeat>
            <Object name="pearls" at="-3 5">
              <Repeat x="-0.5 | 0 | 0.5"> <Object name="pearl" at="{x} 0"> <CircleCollider radius="0.15"/> </Object> </Repeat>
            </Object>)");
    auto box = Find("box"), shell = Find("shell"), pearls = Find("pearls");
    auto setBodies = [&](BodyType type) {
        for (Object& pearl : pearls->children()) pearl.GetOrAdd<Rigidbody>()->bodyType = type;
    };
    auto expectOnFloorOf = [&](Ref<Object> container) {
        for (Object& pearl : pearls->children()) {
            float radius = pearl.Get<Collider>()->bounds().height / 2;
            // ToLocal takes the container's scale out, so it is multiplied back in to compare with
            // a radius in world units.
            EXPECT_NEAR(container->ToLocal(pearl.position()).y * container->localScale().y, radius, 0.03f);
            EXPECT_LT(std::abs(container->ToLocal(pearl.position()).x), 1);
        }
    };

    pearls->SetParent(box);
    setBodies(BodyType::Dynamic);
    StepSeconds(2);
    expectOnFloorOf(box);

    // Each round moves and grows the box, then steps once. Over 30 rounds it goes 4.5 right and 3
    // down to (1.5, 0) and becomes about 1.35 times as large, and the pearls have to ride along.
    for (int i = 0; i < 30; ++i, Step()) {
        box->setPosition(box->position() + Vec3(0.15f, -0.1f, 0));
        box->setLocalScale(box->localScale() * 1.01f);
    }
    expectOnFloorOf(box);

    // Static pearls keep their places in the box while it is turned; dynamic ones would fall out
    // during the second that follows.
    setBodies(BodyType::Static);
    box->setLocalAngle(-130);
    StepSeconds(1);
    expectOnFloorOf(box);

    // Turned by -130 degrees, the box opens down and to the right, towards the shell. Once dynamic
    // again, the pearls pour out.
    pearls->SetParent(shell);
    setBodies(BodyType::Dynamic);
    StepSeconds(3);
    expectOnFloorOf(shell);
}

TEST_F(BodiesTest, NoShapeIsTooThinOrTooSmall) {
    // The outlines are, in order: points on one line, three equal points, edges that cross, a
    // single point, and a side only 0.004 long.
    Load(R"(<Repeat points="0 0, 1 0, 2 0 | 0 0, 0 0, 0 0 | 0 0, 1 1, 1 0, 0 1 | 0 0 | 0 0, 1 0, 1 0.004, 0 1">
              <Object name="odd"> <PolygonCollider points="{points}"/> <Rigidbody/> </Object>
            </Repeat>
            <Object name="pill"> <CapsuleCollider/> <BoxCollider offset="1 0"/> <Rigidbody/> </Object>)");
    auto pill = Find("pill");
    // About 110 steps of shrinking. The height is mirrored and shrinks with the square, so at a
    // width of 0.01 it is only 0.0001.
    for (float scale = 1; scale > 1e-5f; scale *= 0.9f, Step()) pill->setLocalScale({scale, -scale * scale, 1});
    pill->setLocalScale(Vec3(0));
    Step(2);
    // Even at scale zero the object must still be a falling body.
    EXPECT_LT(pill->position().y, -5);
}

TEST_F(BodiesTest, ATriggerHearsOfBodiesOnly) {
    // prop overlaps the zone from the start but has no Rigidbody, so it must not be heard. The
    // ball falls in from above and out below.
    Load(R"(<Object name="zone" layer="Physics"> <BoxCollider size="2 2" isTrigger="true"/> </Object>
            <Object name="prop"> <BoxCollider/> </Object>
            <Object name="ball" at="0 2"> <CircleCollider/> <Rigidbody/> </Object>)");
    auto recorder = Find("zone")->Add<ContactRecorder>();
    StepSeconds(2);
    EXPECT_THAT(recorder->heard, ElementsAre("enter ball", "stay", "exit ball"));
}

using PhysicsSampleTest = PixelTest;

TEST_F(PhysicsSampleTest, TheBowlCatchesAndTheChainHoldsUntilALinkGoes) {
    world.Get<Scenes>().LoadNow("Physics");
    StepSeconds(5);
    SaveShot("physics");
    for (Object& droplet : Find("droplets")->children()) EXPECT_THAT(droplet.position(), IsAt(0, -1.5f, 2));
    // link4 must be within reach of the anchor at (0, 5), and the next check wants it well below,
    // so the chain hangs at its length.
    EXPECT_THAT(Find("chain/link4")->position(), IsAt(0, 5, 2.85f));
    EXPECT_LT(Find("chain/link4")->position().y, 4);

    Find("chain/link2")->Destroy();
    StepSeconds(3);
    // With link2 gone, the part below it falls while link1 stays at the anchor.
    EXPECT_LT(Find("chain/link4")->position().y, -10);
    EXPECT_THAT(Find("chain/link1")->position(), IsAt(0, 5, 0.72f));
}

}  // namespace
}  // namespace quillabo
