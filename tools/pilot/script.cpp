/*
 * Reads commands line by line and carries each out before reading the next. Most push input, which
 * waits until a later `step` or `auto` advances the game. The last pointer position is kept from
 * line to line, because `up` names no place of its own.
 */
#include "pilot/script.h"

#include <istream>

#include "engine/input/input.h"

namespace quillabo::pilot {
namespace {

void RunCommand(Session& session, std::span<const std::string_view> words, const PlayerOptions& options, Vec2& point) {
    using Kind = InputEvent::Kind;
    Input& input = session.world().Get<Input>();
    auto is = [&](std::string_view command, size_t arguments) {
        // The count has to match too, so `step` without a number ends in the error below.
        return words[0] == command && words.size() == arguments + 1;
    };

    if (is("down", 2) || is("move", 2)) {
        point = {ParseFloat(words[1]), ParseFloat(words[2])};
        input.Push({words[0] == "down" ? Kind::Down : Kind::Move, point});
    } else if (is("up", 0)) {
        input.Push({Kind::Up, point});
    } else if (is("back", 0)) {
        input.Push({Kind::Back});
    } else if (is("focus", 1)) {
        input.Push({ParseInt(words[1]) != 0 ? Kind::FocusGained : Kind::FocusLost});
    } else if (is("step", 1)) {
        session.Step(ParseInt(words[1]));
    } else if (is("auto", 1)) {
        // This player lasts for one command: its outcome is dropped, and its destructor lifts the
        // pointer.
        Player(session, options).Play(ParseInt(words[1]));
    } else if (is("shot", 1)) {
        session.SaveShot(words[1]);
    } else if (is("tree", 0)) {
        fmt::print("{}", session.Tree());
    } else {
        throw Error("expected one of: {}", scriptCommands);
    }
}

}  // namespace

void RunScript(Session& session, std::istream& commands, const PlayerOptions& player) {
    Vec2 point(0);
    int number = 1;
    for (std::string line; std::getline(commands, line); ++number) {
        auto words = Words(line);
        // Blank lines and comments are skipped but still counted, so the number in an error
        // matches the script.
        if (words.empty() || words[0].starts_with('#')) continue;
        try {
            RunCommand(session, words, player, point);
        } catch (const Error& error) {
            throw Error("line {}: {}", number, error.what());
        }
    }
}

}  // namespace quillabo::pilot
