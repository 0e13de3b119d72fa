// `pilot monkey`: random touches, keys and focus changes, mixed with stretches of real progress so that it gets deep
// into every scene. The tidy player takes over after each stretch; if it cannot go on, a child would be stranded too.
#pragma once

#include "pilot/player.h"

namespace quillabo::pilot {

Outcome RunMonkey(Session& session, int64_t frames);

}  // namespace quillabo::pilot
