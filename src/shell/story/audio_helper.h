// The scene's voice-line player: it plays a clip, has its subtitle typed, and calls back when the clip has ended or has
// been skipped.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class AudioClip;
class BottomText;

class AudioHelper final : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Description& d);
    /// Made if the scene has none.
    static AudioHelper& Instance(World& world);

    /// Without one, subtitles go over the bus to every panel.
    Ref<BottomText> bottomText;

    // Both return the clip's length, or 0 if it is missing.
    float PlaySoundEffect(std::string_view resourcePath, float volume = 1, float delay = 0);
    /// A missing clip calls back at once. A line of the same path that is still pending gives way, with no call.
    float PlaySoundEffectWithText(std::string resourcePath, const std::string& text, bool dirRight, Callback callBack);

    /// Ends the oldest pending line at once.
    void Skip();
    /// Runs and forgets the callback of that path, if it is pending.
    void ExcuteCallBack(std::string_view key);

private:
    struct PendingLine {
        std::string path;
        Callback callBack;
        /// Tells its clip's end from that of an earlier playing, which was cut short.
        int serial;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
    void OnClipEnded(int serial);

    std::vector<PendingLine> _soundEffectCallBack;
    int linesPlayed = 0;
};

}  // namespace quillabo
