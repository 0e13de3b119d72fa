/*
 * Loads small scenes and checks the rules that objects and components live by: the order of hooks,
 * transforms, cloning, calls by name, events, singletons and channels. Probe components write what
 * happens to them into the world's Diary, which the tests empty before the part they care about.
 * Destruction and the start hook wait for a step, so a test has to call Step before it looks for
 * them.
 */
#include "engine/probe.h"
#include "engine/scene/channel.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "support/world_test.h"

namespace quillabo {

QUILLABO_COMPONENT(Probe);

class Lonely : public Singleton<Lonely> {};
QUILLABO_COMPONENT(Lonely);

struct ObjectTest : WorldTest {
    Diary& diary = world.Get<Diary>();
};

TEST_F(ObjectTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    Load(R"(<Object name="a"><Probe partner="b"/></Object> <Object name="b" active="false"><Probe/></Object>)");
    // References are filled in before anything wakes, even one to an object that stands later in
    // the file. The inactive b does not wake at all yet.
    EXPECT_THAT(diary.Take(), ElementsAre("a awake, wired", "a enable"));
    Find("b")->SetActive(true);
    Find<Probe>("b")->setEnabled(false);
    Step();
    // Waking and enabling happen at once, but starting waits for the step. By then b is disabled,
    // so only a starts.
    EXPECT_THAT(diary.Take(), ElementsAre("b awake", "b enable", "b disable", "a start"));

    auto a = Find<Probe>("a");
    a->object().Destroy();
    EXPECT_TRUE(a);
    Step();
    EXPECT_THAT(diary.Take(), ElementsAre("a disable", "a destroy"));
    world.Create("reuses the slot")->Add<Probe>();
    // The old reference must not come to mean the new component, even if that one took over its
    // place.
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Ring(), Error);
}

TEST_F(ObjectTest, TransformsComposeAndSurviveReparentingMirrorsAndZeroScale) {
    Load(R"(<Object name="arm" at="1 1" angle="90" scale="2"><Object name="hand" at="1 0" angle="10"/></Object>
            <Object name="mirror" at="5 0" rotation="0 180 0"/> <Object name="gone" scale="0"/>)");
    auto hand = Find("arm/hand");
    // Along the chain: 1 0 is doubled to 2 0, turned to 0 2 and moved by 1 1.
    EXPECT_THAT(hand->position(), IsAt(1, 3));
    Vec3 finger = hand->ToWorld({1, 0.5f, 0});

    hand->SetParent(Find("mirror"));
    // Half a turn about y at x = 5 maps x to 5 - x, so world x = 1 becomes 4.
    EXPECT_THAT(hand->localPosition(), IsAt(4, 3));
    EXPECT_THAT(hand->ToWorld({1, 0.5f, 0}), IsNear(finger, 1e-4f));
    EXPECT_THAT(hand->ToLocal(finger), IsAt(1, 0.5f));
    EXPECT_NEAR(hand->angle(), 100, 1e-3);

    hand->SetParent(Find("gone"));
    // Zero scale has no inverse, so the world position cannot be kept. All below the parent falls
    // onto its origin, with no infinities.
    EXPECT_THAT(hand->position(), IsAt(0, 0));
    // The hand is now a child of gone, so this would close a loop.
    EXPECT_THROW(Find("gone")->SetParent(hand), Error);
}

TEST_F(ObjectTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    Load(R"(<Object name="outsider"><Probe/></Object>
            <Object name="a" at="3 4"> <Object name="part"><Probe/></Object>
              <Probe partner="part" color="#ff000080" onPing="part:Count"><links to="outsider" weight="2"/></Probe>
            </Object>)");
    auto copy = Find("a")->Clone()->Get<Probe>();
    EXPECT_THAT(copy->position(), IsAt(3, 4));
    EXPECT_EQ(copy->color, Find<Probe>("a")->color);
    EXPECT_EQ(copy->partner, copy->Find<Probe>("part"));
    EXPECT_EQ(copy->links.at(0).to, Find("outsider"));

    // The new name tells the copy's part from the original's in the diary, so the last line proves
    // which one was called.
    copy->partner->object().name = "copied part";
    diary.clear();
    copy->onPing.Raise(7);
    EXPECT_THAT(diary, ElementsAre("copied part 7"));
}

TEST_F(ObjectTest, MessagesAndInvocationsFindTheirMethodsByName) {
    Load(R"(<Object name="a"><Probe/></Object>)");
    auto a = Find<Probe>("a");
    Step();
    diary.clear();
    a->object().SendMessage("Count", 3);
    // Count takes no fraction: the message is dropped, neither rounded to 3 nor reported, because
    // no receiver was required.
    a->object().SendMessage("Count", 3.5f);
    EXPECT_THAT(TakeProblems(), IsEmpty());
    a->object().SendMessage("Nothing", {}, Receiver::Required);
    EXPECT_THAT(TakeProblems(), ElementsAre("a: no receiver for Nothing"));

    a->Invoke("Ring", 0.1f);
    a->CancelInvoke("Ring");
    a->Invoke("Ring", 0.5f);
    // The cancelled call would have rung after 6 steps. The diary already holds "a 3", hence the
    // wait for a second entry.
    EXPECT_EQ(StepUntil([&] { return diary.size() > 1; }), 30);
    EXPECT_THAT(diary, ElementsAre("a 3", "a ring"));
}

TEST_F(ObjectTest, ListenersDieWithTheirOwnerAndMayChangeTheEventOrThrow) {
    auto owner = world.Create("owner");
    Event<int> event;
    std::string calls;
    // Declared ahead of the first listener, which captures it by reference and removes it while
    // the event is being raised.
    Listener second;
    event.Add(owner, [&] {
        calls += "a";
        second.Remove();
        event.Add(world.root(), [&](int n) { calls += std::to_string(n); });
        throw Error("oops");
    });
    second = event.Add(owner, [&] { calls += "b"; });
    event.Add(owner, [&] { calls += "c"; });
    event.Raise(1);
    owner->Destroy();
    Step();
    event.Raise(2);
    // In the first raise b is skipped because it was removed, the listener just added is left out,
    // and c runs in spite of the error. In the second only the root's listener is left.
    EXPECT_EQ(calls, "ac2");
    EXPECT_THAT(TakeProblems(), ElementsAre("owner: oops"));
}

TEST_F(ObjectTest, ASingletonOutlivesScenesAndAdmitsNoSecond) {
    Ref<Lonely> first = Lonely::Instance(world);
    Load(R"(<Object name="second"><Lonely/></Object>)");
    Step();
    EXPECT_THAT(world.root().GetAllInChildren<Lonely>(), ElementsAre(first));
    // The name shows that Instance made the object itself, having found none.
    EXPECT_EQ(first->name(), "[Lonely]");
}

TEST_F(ObjectTest, ChannelsReachPartsOfFields) {
    Load(R"(<Object name="a" at="1 2"><Probe/></Object>)");
    auto a = Find("a");
    Channel::Find(*a, "at.y").at(0).Set(5);
    // A colour has four channels, and index 3 is alpha. The value is stored as given, without
    // being clamped to 1.
    Channel::Find(*a, "Probe.color").at(3).Set(1.5f);
    EXPECT_THAT(a->position(), IsAt(1, 5));
    EXPECT_EQ(a->Get<Probe>()->color.a, 1.5f);
    EXPECT_THROW(Channel::Find(*a, "Probe.partner"), Error);
}

}  // namespace quillabo
