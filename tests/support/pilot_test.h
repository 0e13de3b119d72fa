// The fixture of tests that play the real game. A warning or error in the trace fails the test.
#pragma once

#include "pilot/player.h"
#include "support/world_test.h"

namespace quillabo {

class PilotTest : public ::testing::Test {
protected:
    /// Starts the game, and a player that is on its way to `player.goal`.
    void Start(pilot::SessionOptions options, pilot::PlayerOptions playing = {}) {
        TearDown();
        session.emplace(options);
        player.emplace(*session, std::move(playing));
    }

    void TearDown() override {
        if (session) EXPECT_THAT(session->Problems(), IsEmpty());
        player.reset();
        session.reset();
    }

    World& world() { return session->world(); }

    [[nodiscard]] bool Play() { return player->Play() == pilot::Outcome::Finished; }
    [[nodiscard]] bool PlayUntil(FunctionRef<bool()> condition) {
        return player->PlayUntil(condition) == pilot::Outcome::Finished;
    }
    /// Until a new line of that kind holds `text`.
    [[nodiscard]] bool PlayUntil(LogKind kind, std::string_view text) {
        size_t next = session->trace().size();
        return PlayUntil([&] {
            for (; next < session->trace().size(); ++next)
                if (auto& line = session->trace()[next]; line.kind == kind && line.text.find(text) != line.text.npos)
                    return true;
            return false;
        });
    }

    /// Steps the game through one gesture of a `pilot::Finger`. Reset the player first.
    void Do(Routine gesture) {
        RoutineHandle running = world().root().GetOrAdd<Component>()->Run(std::move(gesture));
        session->StepUntil([&] { return !running.running(); }, pilot::Player::anHour);
    }

    /// The texts of the trace's lines of those kinds.
    std::vector<std::string> Traced(std::initializer_list<LogKind> kinds) const {
        std::vector<std::string> texts;
        for (const pilot::TraceLine& line : session->trace())
            if (std::ranges::find(kinds, line.kind) != kinds.end()) texts.push_back(line.text);
        return texts;
    }

    std::optional<pilot::Session> session;
    /// Reset it to take the pointer over.
    std::optional<pilot::Player> player;
};

}  // namespace quillabo
