/*
 * Exercises the messenger, which delivers named events to listeners, either across the whole world
 * or on one object's own bus. Ear writes down each call it gets as text, and Hear dispatches an
 * event and takes that text away, so a comparison shows both which listeners ran and in what
 * order. The last test drives a Director through the same events.
 */
#include "core/events/messenger.h"

#include "core/events/director.h"
#include "core/events/messenger_behaviour.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

using ::testing::ThrowsMessage;

struct Ear : Component {
    void Knock() { heard += "knock "; }
    void Ring() { heard += "ring "; }
    void Progress(const std::string& key, float share) { heard += fmt::format("{}={} ", key, share); }
    void SwapRingForKnock() {
        Messenger::RemoveListener("door", this, &Ear::Ring);
        Messenger::AddListener("door", this, &Ear::Knock);
    }
    std::string heard;
};

struct MessengerTest : WorldTest {
    std::string Hear(std::string_view name, const auto&... args) {
        Messenger::DispatchEvent(world, name, args...);
        // Empties the record while returning it, so each call reports its own dispatch only.
        return std::exchange(ear->heard, {});
    }
    Ear* ear = world.Create("ear")->Add<Ear>().get();
};

TEST_F(MessengerTest, ListenersAreKnownByOwnerAndMethodAndTheLastOccurrenceGoesFirst) {
    for (auto method : {&Ear::Knock, &Ear::Ring, &Ear::Knock}) Messenger::AddListener("door", ear, method);
    // Another owner's listener does not match, so all three stay.
    Messenger::RemoveListener("door", world.Create("other")->Add<Ear>().get(), &Ear::Knock);
    EXPECT_EQ(Hear("door"), "knock ring knock ");

    // Taking the last of the two knocks leaves knock before ring; taking the first would have left
    // ring before knock.
    Messenger::RemoveListener("door", ear, &Ear::Knock);
    EXPECT_EQ(Hear("door"), "knock ring ");
    for (auto method : {&Ear::Knock, &Ear::Ring}) Messenger::RemoveListener("door", ear, method);
    EXPECT_FALSE(Messenger::HasEventListener(world, "door"));
    // With no listeners left the name has no argument types to check, so an unexpected argument
    // does no harm.
    EXPECT_EQ(Hear("door", 1), "");
}

TEST_F(MessengerTest, OtherArgumentsAreRefusedAndChangeNothing) {
    Messenger::AddListener("bar", ear, &Ear::Progress);
    auto namesTheEvent = HasSubstr("bar");
    EXPECT_THAT([&] { Messenger::AddListener("bar", ear, &Ear::Knock); },
                ThrowsMessage<Messenger::ListenerException>(namesTheEvent));
    EXPECT_THAT([&] { Messenger::RemoveListener("bar", ear, &Ear::Knock); },
                ThrowsMessage<Messenger::ListenerException>(namesTheEvent));
    // Too few arguments are refused before anyone is called, and the listener still works
    // afterwards. A string literal is accepted where the listener takes a std::string.
    EXPECT_THAT([&] { Hear("bar", "glue"); }, ThrowsMessage<Messenger::BroadcastException>(namesTheEvent));
    EXPECT_EQ(Hear("bar", "glue", 0.5f), "glue=0.5 ");
    EXPECT_EQ(Hear("bar", std::string("salt"), 1.0f), "salt=1 ");
}

TEST_F(MessengerTest, ChangesDuringADispatchCountFromTheNext) {
    // The swap runs first and removes Ring, yet Ring is still heard in that dispatch; Knock, added
    // meanwhile, waits for the next one.
    for (auto method : {&Ear::SwapRingForKnock, &Ear::Ring}) Messenger::AddListener("door", ear, method);
    EXPECT_EQ(Hear("door"), "ring ");
    EXPECT_EQ(Hear("door"), "knock ");
}

TEST_F(MessengerTest, AListenerEndsWithItsOwner) {
    auto owner = world.Create("owner");
    Messenger::AddListener("door", owner, [this](int) { ear->Ring(); });
    EXPECT_EQ(Hear("door", 1), "ring ");
    owner->Destroy();
    // The frame lets the destruction take effect. After that the name is free for a listener with
    // other arguments.
    Step();
    EXPECT_EQ(Hear("door", 1), "");
    Messenger::AddListener("door", ear, &Ear::Knock);
    EXPECT_EQ(Hear("door"), "knock ");
}

TEST_F(MessengerTest, CleanupSparesOnlyPermanentNames) {
    for (auto name : {"door", "gate"}) Messenger::AddListener(name, ear, &Ear::Knock);
    Messenger::MarkAsPermanent(world, "gate");
    Messenger::Cleanup(world);
    // Does not throw despite the differing arguments, because the cleanup left nothing under this
    // name to conflict with.
    Messenger::RemoveListener("door", ear, &Ear::Progress);
    EXPECT_EQ(Hear("door"), "");
    EXPECT_EQ(Hear("gate"), "knock ");
}

TEST_F(MessengerTest, AnObjectsOwnBusIsApartFromTheWorlds) {
    auto bus = world.Create("bus")->Add<MessengerBehaviour>();
    bus->AddListener("door", ear, &Ear::Knock);
    EXPECT_EQ(Hear("door"), "");
    bus->DispatchEvent("door");
    EXPECT_EQ(ear->heard, "knock ");
    // Here the message is the event's name and nothing else.
    EXPECT_THAT([&] { bus->DispatchEvent("door", 1); }, ThrowsMessage<Error>("door"));
    bus->RemoveAllListeners();
    EXPECT_FALSE(bus->HasEventListener("door"));
}

struct Stage : Director {
    void OnDirectorPause() override { calls += "pause "; }
    void OnDirectorResume() override { calls += "resume "; }
    std::string calls;
};

// An opening bracket sends a pause and a closing one a resume. Two pauses and a resume leave a
// depth of 1 and a single call; the next resume reaches 0. A resume too many counts as -1, so the
// pause after it only returns to 0 and calls nothing.
TEST_F(MessengerTest, NestedPopupsPauseADirectorOnce) {
    auto stage = world.Create("stage")->Add<Stage>();
    auto after = [&](std::string_view popups) {
        for (char c : popups) Hear(c == '(' ? Director::EVENT_PAUSE : Director::EVENT_RESUME);
        return std::exchange(stage->calls, {});
    };
    EXPECT_EQ(after("(()"), "pause ");
    EXPECT_EQ(after(")"), "resume ");
    EXPECT_EQ(after(")("), "");
    // A disabled director gets neither call.
    stage->setEnabled(false);
    EXPECT_EQ(after("()"), "");
}

}  // namespace
}  // namespace quillabo
