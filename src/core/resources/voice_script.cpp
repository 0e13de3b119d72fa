/*
 * Turns the voice table into dialogue lines, and the last field of each row into a list of timed
 * sounds. Errors are caught per row and per sound, so one bad entry costs only itself.
 */
#include "core/resources/voice_script.h"

#include "core/resources/csv.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace quillabo::VoiceScript {

std::vector<TimeLineData> Read(std::string_view csv, std::string_view source, const Log& log) {
    constexpr size_t fieldCount = 9;
    std::vector<TimeLineData> lines;
    for (const CSV::Row& row : CSV::Records(csv, fieldCount, source, log)) {
        try {
            // An empty delay means 0, while one that is no number throws and drops the row.
            float delay = row[2].empty() ? 0 : ParseFloat(row[2]);
            // ReadSoundEffects deals with its own faulty items, so a bad sound does not cost the
            // line its text.
            lines.push_back(
                {row[0], row[1], delay, row[3], row[4], row[5], row[6], row[7], ReadSoundEffects(row[8], source, log)});
        } catch (const Error& error) {
            log.Warning("{}: the line \"{}\" is skipped: its delay {}", source, row[4], error.what());
        }
    }
    return lines;
}

std::vector<SoundEffect> ReadSoundEffects(std::string_view field, std::string_view source, const Log& log) {
    std::vector<SoundEffect> effects;
    // Splitting trims, which also drops the carriage return that a table written on Windows leaves in this last field.
    for (std::string_view item : Split(field, ';')) {
        try {
            auto parts = Split(item, ',');
            // In "0.5,a;b" the first item becomes a sound at 0.5 with path "a", and the second has
            // one part and is skipped. Parts after the second are ignored.
            if (parts.size() < 2) throw Error("it should be \"delay,path\"");
            effects.push_back({ParseFloat(parts[0]), std::string(parts[1])});
        } catch (const Error& error) {
            log.Warning("{}: the sound effect \"{}\" is skipped: {}", source, item, error.what());
        }
    }
    return effects;
}

}  // namespace quillabo::VoiceScript
