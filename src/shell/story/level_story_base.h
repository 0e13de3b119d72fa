// Plays a voice script line by line: a role below this object acts, the voice speaks, its subtitle is typed, and the
// child goes on with the panel's button or by touching the object that the line names. docs/story.md has the format.
#pragma once

#include <deque>
#include <map>

#include "core/resources/voice_script.h"
#include "engine/scene/component.h"

namespace quillabo {

namespace Bone2D {
class Armature;
}
class BottomText;
class SkeletonAnimation;
class Sprite;
class SpriteTouch;

class LevelStoryBase : public Component {
public:
    using TimeLineData = VoiceScript::TimeLineData;
    /// The speaker's side.
    enum class DD { NONE = -1, LEFT, RIGHT };

    static void Describe(Description& d);

    Ref<BottomText> bottomText;
    /// The script's path below content/.
    std::string dialogueCsv;
    Event<> OnStoryEnd;
    /// A role, and the animation that it starts.
    Event<Ref<Object>, std::string> OnPlayAnimationCallBack;

    virtual void StartStory() { SetActive(true); }
    /// On to the next line.
    void Skip();
    void SkipAll();

protected:
    void Awake() override;
    void Start() override;

    Routine StartDialogue();
    virtual void OnStoryFinish();

private:
    void ReadData();
    void LoadHeadIcon(const std::string& role);
    DD ReadDirection(std::string_view text);
    /// False if the child could never touch it.
    bool TakeInteraction(const std::string& name);
    void OnInteraction(Ref<SpriteTouch> touch);

    void CheckRoleAnimation(const TimeLineData& data);
    /// Shows a role that has the animation and hides one that has not. Returns `hasIt`.
    bool Cast(Object& role, bool hasIt, const std::string& animation);
    void ShowInteraction(const std::string& name);
    void HideHand();

    std::vector<Ref<Bone2D::Armature>> _armatures;
    std::vector<Ref<SkeletonAnimation>> _skAnimations;
    /// The lines still to play, and the side of each.
    std::deque<TimeLineData> _datas;
    std::deque<DD> _direction;
    std::map<std::string, std::shared_ptr<Sprite>> headIconSprites;
    /// The touch targets that have not been shown yet.
    std::map<std::string, Ref<Object>> _interactionGo;
    std::map<std::string, Vec3> _armaturesScale;
};

}  // namespace quillabo
