// A story's dialogue as a table: a header, then one row for each line, with the fields of TimeLineData in order.
// A faulty row or sound effect is reported and skipped, so that the story goes on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillabo {

class Log;

namespace VoiceScript {

struct SoundEffect {
    float delay = 0;
    std::string path;

    bool operator==(const SoundEffect&) const = default;
};

/// One line of dialogue. Any field may be empty.
struct TimeLineData {
    std::string direction;  ///< "Left", "Right" or "None".
    std::string role;       ///< The speaker's head icon.
    float delay = 0;
    std::string filePath;  ///< The voice clip.
    std::string text;      ///< The subtitle.
    std::string animation, endAnimation;
    std::string interaction;  ///< The object that the child must touch after the line.
    std::vector<SoundEffect> soundEffects;
};

std::vector<TimeLineData> Read(std::string_view csv, std::string_view source, const Log& log);
/// "delay,path;delay,path"
std::vector<SoundEffect> ReadSoundEffects(std::string_view field, std::string_view source, const Log& log);

}  // namespace VoiceScript
}  // namespace quillabo
