/*
 * Checks how text becomes curves, how clips pose scene objects over simulated frames, and how a
 * pool hands out copies. The curve cases call Parse directly, while the others load a small XML
 * scene, and the animator cases advance it with Step before they look at the result. Sixty frames
 * make one second, so Step(15) is a quarter of a second.
 */
#include "engine/animation/sequence_player.h"
#include "engine/scene/object_pool.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

TEST(Curve, ReadsTimesAndManners) {
    struct Case {
        const char* text;
        float time, value;
    };
    // The 2 given to Parse is the curve's length, over which keys without a time are spread: in
    // "Linear 0, 0.5: 4, 6, 8" the 6 falls at 1.25, midway between 0.5 and 2. Outside the keys the
    // nearest end value holds, and of two keys at one time the later wins.
    for (auto [text, time, value] : {
             Case{"7", 1, 7},
             {"Linear 0, 10, 0", 0.5f, 5},
             {"Linear 0, 0.5: 4, 6, 8", 1.25f, 6},
             {"1: 3, 5", 0, 3},
             {"0, 4", 9, 4},
             {"0, 4 InQuad", 1, 1},
             {"Step 1, 2, 3", 1.9f, 2},
             {"false, 1: true", 0.9f, 0},
             {"0, 1: 1, 1: 5, 5", 1, 5},
         })
        EXPECT_FLOAT_EQ(Curve::Parse(text, 2).NumberAt(time), value) << text;
    // A lone number fills both components, so halfway from (1, 1) to (2, 4) is (1.5, 2.5).
    EXPECT_THAT(Curve::Parse("1, 2 4").At(0.5f), IsAt(1.5f, 2.5f));
}

TEST(Curve, FlowsThroughKeysWithoutPassingThem) {
    Curve curve = Curve::Parse("0, 1, 10, 10, 0", 4);
    for (float t = 0; t < 3; t += 0.01f) {
        EXPECT_LE(curve.NumberAt(t), 10) << t;
        EXPECT_GE(curve.NumberAt(t), curve.NumberAt(t - 0.01f)) << t;
    }
    // A curve that came to rest at the key at time 1 would hardly rise here.
    EXPECT_GT(curve.NumberAt(1.01f) - curve.NumberAt(0.99f), 0.02f);
}

TEST(Curve, RefusesNonsense) {
    for (const char* text : {"", "oops", "0,,1", "1: 0, 0.5: 1", "-1: 0", "1 2, 1 2 3", "1 2 3 4 5", "0, Step"})
        EXPECT_THROW(Curve::Parse(text), Error) << text;
}

using AnimatorTest = WorldTest;

TEST_F(AnimatorTest, CrossFadesAndGivesBackWhatTheNextClipDoesNotDrive) {
    Load(R"(<Object name="a" at="0 3">
              <Animator> <Clip name="up" at.x="2" at.y="5"/> <Clip name="over" at.x="4"/> </Animator>
            </Object>)");
    Step();
    EXPECT_THAT(Find("a")->position(), IsAt(2, 5));
    // Fifteen frames are half the fade: x is midway from 2 to 4, and y midway from 5 back to the
    // object's own 3.
    Find<Animator>("a")->CrossFade("over", 0.5f);
    Step(15);
    EXPECT_THAT(Find("a")->position(), IsAt(3, 4));
    Step(20);
    EXPECT_THAT(Find("a")->position(), IsAt(4, 3));
    EXPECT_THROW(Find<Animator>("a")->Play("sideways"), Error);
}

TEST_F(AnimatorTest, IdleLoopRidesOnWhereverItsObjectIsPutAndIsCloned) {
    Load(R"(<Object name="a" at="1 2" scale="2"> <Animate at.y="0, 1, 0" scale="1, 1.5, 1"/> </Object>)");
    Ref<Object> a = Find("a"), copy = a->Clone();
    // After one and a half laps the curve is at its peak, which adds 1 to y and multiplies the
    // scale of 2 by 1.5.
    Step(90);
    EXPECT_THAT(copy->position(), IsAt(1, 3));
    EXPECT_THAT(copy->localScale(), IsAt(3, 3));
    a->setPosition({0, 10, 0});
    Step(30);
    EXPECT_THAT(a->position(), IsAt(0, 10));
    Step(30);
    copy->SetActive(false);
    EXPECT_THAT(copy->position(), IsAt(1, 2));
}

TEST_F(AnimatorTest, EventsFireOnceEachRoundAndNotWhilePaused) {
    Load(R"x(<Object name="a"> <Animate> <Event time="0" call="lamp:SetActive(true)"/> </Animate> </Object>
             <Object name="lamp" active="false"/>)x");
    auto flashes = [&](int frames) {
        int count = 0;
        for (int i = 0; i < frames; ++i, Find("lamp")->SetActive(false)) {
            Step();
            count += Find("lamp")->activeSelf();
        }
        return count;
    };
    // 150 frames are two and a half laps, and three laps begin in them.
    EXPECT_EQ(flashes(150), 3);
    Find<Animator>("a")->speed = 0;
    EXPECT_EQ(flashes(100), 0);
}

TEST_F(AnimatorTest, SequenceWaitsToBePlayedAndLeavesItsLastPose) {
    Load(R"x(<Object name="a"> <SequencePlayer>
               <Clip length="0.5"> <Track path="b" at.x="1, 2"/> <Event time="0.5" call="b:SetActive(false)"/> </Clip>
             </SequencePlayer> <Object name="b"/> </Object>)x");
    auto player = Find<SequencePlayer>("a");
    Step(5);
    EXPECT_FALSE(player->playing());
    player->Play();
    // The event sits exactly at the clip's end and must still fire before the player stops.
    EXPECT_NEAR(StepUntil([&] { return !player->playing(); }), 30, 1);
    EXPECT_THAT(Find("a/b")->position(), IsAt(2, 0));
    EXPECT_FALSE(Find("a/b")->activeSelf());
}

TEST_F(AnimatorTest, FaultyClipsFailAtLoad) {
    for (std::string clip : {R"(<Animate wings="1"/>)", R"(<Animate angle="1 2"/>)", R"(<Animate length="0"/>)",
                             R"(<Animate> <Track path="nobody" angle="1"/> </Animate>)"})
        EXPECT_THROW(Load("<Object>" + clip + "</Object>"), Error) << clip;
}

using ObjectPoolTest = WorldTest;

TEST_F(ObjectPoolTest, GrowsWhenEmptyAndReusesWhatComesBack) {
    Load(R"(<Object name="hole" active="false"/> <Object name="marks"/>)");
    ObjectPool pool;
    pool.Prepare(Find("hole"), 1, Find("marks"));
    Ref<Object> first = pool.Take(), second = pool.Take();
    EXPECT_TRUE(first->activeSelf() && second->activeSelf());
    EXPECT_EQ(Find("marks")->childCount(), 2);

    pool.Return(first);
    // A second return must change nothing, or the next two calls of Take would both give out the
    // same object.
    pool.Return(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(pool.Take() == first);
    EXPECT_FALSE(pool.Take() == first);
}

}  // namespace
}  // namespace quillabo
