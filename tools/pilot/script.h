// `pilot script`: plays commands, one a line.
#pragma once

#include <iosfwd>

#include "pilot/player.h"
#include "pilot/session.h"

namespace quillabo::pilot {

inline constexpr std::string_view scriptCommands =
    "down X Y | move X Y | up | back | focus 0|1 | step FRAMES | auto FRAMES | shot FILE.png | tree";

/// Points are screen pixels from the bottom left. Input takes effect in the frames that follow it; `auto` hands the
/// pointer to the player. Throws at the first line that it does not understand.
void RunScript(Session& session, std::istream& commands, const PlayerOptions& player);

}  // namespace quillabo::pilot
