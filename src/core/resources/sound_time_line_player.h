// The story's way to its voice script. It belongs to the scene, and the newest one is the instance.
#pragma once

#include "core/resources/voice_script.h"
#include "engine/scene/component.h"

namespace quillabo {

class SoundTimeLinePlayer final : public Component {
public:
    using TimeLineData = VoiceScript::TimeLineData;
    using SoundEffect = VoiceScript::SoundEffect;

    static SoundTimeLinePlayer& Instance(World& world);

    /// `source` names the script in warnings.
    std::vector<TimeLineData> ReadVoiceData(std::string_view csvString, std::string_view source = "voice script") const;
    std::vector<SoundEffect> DecodeSoundEffect(std::string_view soundeffect) const;

private:
    void Awake() override;
};

}  // namespace quillabo
