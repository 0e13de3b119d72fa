// The reader never throws, and never gives a delay that is no finite number.
#include <cmath>

#include "core/resources/voice_script.h"
#include "fuzz.h"

void quillabo::Fuzz(std::string_view bytes, const Log& log) {
    for (const auto& line : VoiceScript::Read(bytes, "fuzz", log)) {
        Require(std::isfinite(line.delay));
        for (const auto& effect : line.soundEffects) Require(std::isfinite(effect.delay));
    }
}
