#include "pilot/monkey.h"

namespace quillabo::pilot {
namespace {

using Kind = InputEvent::Kind;

/// Half of the touches go to something that reacts, or they would nearly all fall on the background.
Vec2 SomePoint(World& world, Random& random) {
    auto areas = world.root().GetAllInChildren<Collider>();
    if (areas.empty() || random.Chance(0.5f)) return world.screenSize() * Vec2(random.Value(), random.Value());
    return ToScreen(world, areas[random.Next() % areas.size()]->position());
}

void Flail(Session& session, Random& random, int gestures) {
    World& world = session.world();
    Input& input = world.Get<Input>();
    for (int i = 0; i < gestures; ++i) {
        int finger = random.Range(InputEvent::mouse, 2);
        Vec2 from = SomePoint(world, random), to = random.Chance(0.5f) ? from : SomePoint(world, random);
        input.Push({Kind::Down, from, finger});
        for (int frame = 1, frames = random.Range(0, 30); frame <= frames; ++frame) {
            session.Step();
            input.Push({Kind::Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger});
            if (random.Chance(0.01f)) input.Push({Kind::Down, SomePoint(world, random), finger + 1});
        }
        if (random.Chance(0.05f)) input.Push({Kind::Back});
        if (random.Chance(0.05f))
            for (Kind kind : {Kind::FocusLost, Kind::FocusGained}) input.Push({kind});
        for (int lifted : {finger, finger + 1}) input.Push({Kind::Up, to, lifted});
        session.Step(random.Range(4, 20));
    }
}

}  // namespace

Outcome RunMonkey(Session& session, int64_t frames) {
    constexpr const char* goals[] = {"Level1", "Level2", "Level3", "Story", "Level4", "Level4", "Level4", "Level4"};
    World& world = session.world();
    Random random(world.options().seed);
    while (world.frame() < frames) {
        Flail(session, random, random.Range(1, 12));
        // The map has no button for slime play, so that is only a goal where it is open already.
        const char* goal = goals[random.Range(0, session.scene() == "Level4" ? 8 : 4)];
        Player player(session, {.goal = goal, .operation = random.Range(1, 9), .inspects = false});
        // Now and then a stretch is long enough for the player's patience to run out on a dead end.
        int64_t stretch = random.Chance(0.05f) ? 9000 : random.Range(30, 900);
        if (player.Play(std::min(stretch, frames - world.frame())) == Outcome::Stuck) return Outcome::Stuck;
    }
    return Outcome::Finished;
}

}  // namespace quillabo::pilot
