/*
 * Finds or creates the scene's player and passes script text on to VoiceScript together with the
 * world's log, where faulty rows are reported.
 */
#include "core/resources/sound_time_line_player.h"

#include "engine/scene/singleton.h"

namespace quillabo {

QUILLABO_COMPONENT(SoundTimeLinePlayer);

SoundTimeLinePlayer& SoundTimeLinePlayer::Instance(World& world) {
    auto instance = Current<SoundTimeLinePlayer>(world);
    return instance ? *instance : *world.Create("")->Add<SoundTimeLinePlayer>();
}

void SoundTimeLinePlayer::Awake() {
    // Registering here covers players placed in a scene as well as those that Instance creates; a
    // later one takes the place of an earlier one.
    Current<SoundTimeLinePlayer>(world()) = this;
    object().name = "[SoundTimeLinePlayer]";
}

auto SoundTimeLinePlayer::ReadVoiceData(std::string_view csvString, std::string_view source) const
    -> std::vector<TimeLineData> {
    return VoiceScript::Read(csvString, source, world().log());
}

auto SoundTimeLinePlayer::DecodeSoundEffect(std::string_view soundeffect) const -> std::vector<SoundEffect> {
    return VoiceScript::ReadSoundEffects(soundeffect, "voice script", world().log());
}

}  // namespace quillabo
