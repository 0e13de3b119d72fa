/*
 * Gives each test a world of its own and drives it frame by frame. Wired prepares the options
 * before the world is built, so that log lines land in this fixture; warnings and errors are also
 * kept as problems, which the destructor expects to find empty. The pointer methods push an event
 * first and then step, so the world has had a frame to act on it when they return.
 */
#include "support/world_test.h"

#include "engine/assets/content.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace quillabo {

// The world must stay the last member: its options use dataFolder, and its log sink writes to
// lines and problems, which therefore have to be built before it and outlive it.
WorldTest::WorldTest(WorldOptions options) : world(Wired(std::move(options))) {}

WorldTest::~WorldTest() {
    EXPECT_THAT(problems, IsEmpty());
}

WorldOptions WorldTest::Wired(WorldOptions options) {
    // The folder and the sink replace whatever the caller put in the options.
    options.dataFolder = dataFolder.path();
    options.logSink = [this](LogKind kind, std::string_view text) {
        lines.emplace_back(kind, text);
        if (kind == LogKind::Warning || kind == LogKind::Error) problems.emplace_back(text);
    };
    return options;
}

void WorldTest::Load(std::string_view objects) {
    world.Get<Content>().Supply("scenes/Test.xml", fmt::format("<Scene>{}</Scene>", objects));
    world.Get<Scenes>().LoadNow("Test");
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
}

void WorldTest::StepSeconds(float seconds) {
    // Rounded, since a quotient just under a whole number would lose a frame if it were cut off.
    Step(static_cast<int>(std::lround(seconds / World::frameTime)));
}

int WorldTest::StepUntil(FunctionRef<bool()> condition, float patience) {
    int frames = 0;
    // The condition is asked before the first frame, so one that already holds returns 0. Patience
    // is measured in simulated time, not real time.
    for (; !condition(); ++frames, Step()) {
        if (static_cast<float>(frames) * World::frameTime < patience) continue;
        ADD_FAILURE() << "still waiting after " << patience << " s";
        break;
    }
    return frames;
}

void WorldTest::PressScreen(Vec2 point) {
    world.Get<Input>().Push({InputEvent::Kind::Down, point});
    Step();
}

void WorldTest::MoveScreen(Vec2 point) {
    world.Get<Input>().Push({InputEvent::Kind::Move, point});
    Step();
}

void WorldTest::Release() {
    auto& input = world.Get<Input>();
    // Lifting at the pointer's present position keeps the release from adding a movement.
    input.Push({InputEvent::Kind::Up, input.pointerPosition()});
    Step();
}

void WorldTest::TapScreen(Vec2 point) {
    PressScreen(point);
    Release();
}

std::vector<std::string> WorldTest::Logged(LogKind kind) const {
    std::vector<std::string> texts;
    for (const auto& line : lines)
        if (line.first == kind) texts.push_back(line.second);
    return texts;
}

std::vector<std::string> WorldTest::TakeProblems() {
    // Emptying the list is what claims the problems; Logged still returns them, as lines is left
    // alone.
    return std::exchange(problems, {});
}

}  // namespace quillabo
