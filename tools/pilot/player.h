// Plays as a child would, by touch alone: follows the hand hints, and looks for what is armed where there are none.
// The tidy player also warns of anything that would be hard for a small hand; the clumsy one gets things wrong.
#pragma once

#include <set>

#include "pilot/errand.h"
#include "pilot/finger.h"
#include "pilot/session.h"
#include "pilot/sight.h"

namespace quillabo::pilot {

enum class Style { Tidy, Clumsy };
enum class Outcome { Finished, Stuck, OutOfTime };

struct PlayerOptions {
    std::string goal = "Level1";
    int operation = 1;
    Style style = Style::Tidy;
    /// Whether the tidy player warns of small targets and misleading hints.
    bool inspects = true;
    /// Where to put a picture of each wait and each action, from `firstShot` to `lastShot` in frames. Empty: nowhere.
    std::filesystem::path shots;
    int64_t firstShot = 0, lastShot = INT64_MAX;
};

class Player {
public:
    static constexpr int64_t anHour = 60 * 60 * 60;

    Player(Session& session, PlayerOptions options);
    Player(const Player&) = delete;
    ~Player();

    /// Steps the game until the goal is reached, nothing more can be done, or the frames are used up.
    Outcome Play(int64_t frames = anHour);
    /// The same, but it also stops (`Finished`), in mid-gesture if need be, when the condition holds. It can go on.
    Outcome PlayUntil(FunctionRef<bool()> condition, int64_t frames = anHour);

private:
    Routine Live();
    bool SeesSomethingToDo();
    Routine Act();
    Routine Click(Ref<Object> button);
    Routine Handle(Armed armed, std::optional<Hint> hint);
    Routine Hold(Armed armed, Vec2 grip);
    Routine Carry(Ref<SpriteDrag> drag, Vec2 grip, std::optional<Hint> hint);
    Routine Steer(Ref<SpriteDrag> drag, int frames);
    Routine Imitate(Hint hint);

    Routine Fidget();
    Routine Fumble(Ref<SpriteDrag> drag, Vec2 grip);
    Vec2 SomewhereInPlay();
    bool Errs(float probability) { return options.style == Style::Clumsy && random.Chance(probability); }

    void Attempt(const std::string& what, Vec2 where);
    void Complain(const std::string& complaint);
    void WantShot(std::string_view name);

    Session& session;
    World& world;
    PlayerOptions options;
    Errand errand;
    Finger finger;
    Random random;
    RoutineHandle life;

    /// A toy's hint shows only until the child has got the idea; the player then repeats it while this object lasts.
    std::optional<Hint> learnt;
    Ref<Object> learntIn;
    std::string lastAttempt, wantedShot;
    int attempts = 0;
    bool stuck = false;
    std::set<std::string> complaints;
};

}  // namespace quillabo::pilot
