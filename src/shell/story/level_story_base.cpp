/*
 * Loads a voice script into two parallel queues and plays one line for each run of StartDialogue.
 * A run takes the front line, sets the roles acting, and hands effects and voice to the
 * AudioHelper, whose callback shows the next button or hides the panel. The button comes back
 * through Skip and a touched object through OnInteraction, and both start the next run. When the
 * queues are empty, the story finishes instead.
 */
#include "shell/story/level_story_base.h"

#include "core/audio/audio_manager.h"
#include "core/bone2d/armature.h"
#include "core/events/messenger.h"
#include "core/resources/sound_time_line_player.h"
#include "core/resources/sprite_loader.h"
#include "core/util/util.h"
#include "engine/assets/content.h"
#include "engine/canvas/image.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "interaction/touch/sprite_touch.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/story/audio_helper.h"
#include "shell/story/bottom_text.h"

namespace quillabo {
namespace {

constexpr float linePause = 0.1f;

}  // namespace

QUILLABO_COMPONENT(LevelStoryBase);

void LevelStoryBase::Describe(Description& d) {
    d.Field("bottomText", &LevelStoryBase::bottomText);
    d.Field("dialogueCsv", &LevelStoryBase::dialogueCsv);
    d.Field("OnStoryEnd", &LevelStoryBase::OnStoryEnd);
    d.Method("StartStory", &LevelStoryBase::StartStory);
    d.Method("Skip", &LevelStoryBase::Skip);
    d.Method("SkipAll", &LevelStoryBase::SkipAll);
}

// Collected once, so a role added below this object later takes no part.
void LevelStoryBase::Awake() {
    _armatures = object().GetAllInChildren<Armature>();
    _skAnimations = object().GetAllInChildren<SkeletonAnimation>();
}

void LevelStoryBase::Start() {
    ReadData();
    bottomText->OnNextClick.Add(this, &LevelStoryBase::Skip);
}

// ---- Reading the script

void LevelStoryBase::ReadData() {
    const std::string script = world().Get<Content>().Read(dialogueCsv);
    for (TimeLineData& line : SoundTimeLinePlayer::Instance(world()).ReadVoiceData(script, dialogueCsv)) {
        LoadHeadIcon(line.role);
        // Pushed for every line, even without a direction, because StartDialogue pops both queues
        // together.
        _direction.push_back(ReadDirection(line.direction));
        // Without its target the line gets the next button, like any other.
        if (!line.interaction.empty() && !TakeInteraction(line.interaction)) line.interaction.clear();
        _datas.push_back(std::move(line));
    }
    world().log().Info("Data Readed!");
}

// A failed load stays in the map as null, so each role is tried and warned about only once.
void LevelStoryBase::LoadHeadIcon(const std::string& role) {
    if (role.empty() || headIconSprites.contains(role)) return;
    headIconSprites[role] = SpriteLoader::LoadSprite(world(), role);
    if (!headIconSprites[role]) world().log().Warning("Head icon not found: {}", role);
}

LevelStoryBase::DD LevelStoryBase::ReadDirection(std::string_view text) {
    if (text == "Left") return DD::LEFT;
    if (text == "Right") return DD::RIGHT;
    if (text != "None" && !text.empty()) world().log().Error("无效的方向名字! {}", text);
    return DD::NONE;
}

// Hides the target until ShowInteraction brings it out. If the object is missing, a placeholder is
// made under this one, but the result is still false, so the line falls back to the button.
bool LevelStoryBase::TakeInteraction(const std::string& name) {
    Ref<Object> target = world().Find(name);
    if (!target) {
        world().log().Error("缺少交互对象: {}", name);
        world().log().Error("已经创建好，编辑器状态下复制保存即可！ ");
        Ref<Object> placeholder = world().Create(name, this);
        placeholder->Add<CircleCollider>()->isTrigger = true;
        placeholder->Add<SpriteTouch>()->layerMask = {Layer::Default};
        return false;
    }
    auto touch = target->Get<SpriteTouch>();
    if (!touch) {
        world().log().Error("{} cannot be touched", target->path());
        return false;
    }
    target->SetActive(false);
    touch->onClick.Add(this, [this, touch] { OnInteraction(touch); });
    _interactionGo[name] = target;
    return true;
}

// ---- One line

Routine LevelStoryBase::StartDialogue() {
    // A touch on the last line leads here with nothing left, and that ends the story.
    if (_datas.empty()) co_return SkipAll();
    co_await Seconds(linePause);

    // Taken out before anything plays, so the routine owns its line across the waits and the next
    // run finds the following one.
    const TimeLineData data = std::move(_datas.front());
    // NONE counts as right.
    const bool dirRight = _direction.front() != DD::LEFT;
    _datas.pop_front();
    _direction.pop_front();

    // Comes before the wait for data.delay, so the roles already act while the voice is held back.
    CheckRoleAnimation(data);
    for (const auto& effect : data.soundEffects)
        AudioHelper::Instance(world()).PlaySoundEffect(effect.path, 1, effect.delay);
    // Without a voice file no subtitle is typed and no button is called up.
    if (data.filePath.empty()) co_return;
    if (data.text.empty()) {
        AudioHelper::Instance(world()).PlaySoundEffect(data.filePath, 1, data.delay);
        co_return;
    }

    if (data.delay > 0) co_await Seconds(data.delay);
    // Holds the panel and not the story, which may be destroyed before the voice ends. It also
    // runs on a skip, and at once if the clip is missing, so the button still comes.
    auto done = [panel = bottomText, byTouch = !data.interaction.empty()] {
        if (panel) byTouch ? panel->HideText() : panel->ShowNext();
    };
    AudioHelper::Instance(world()).PlaySoundEffectWithText(data.filePath, data.text, dirRight, done);
}

void LevelStoryBase::CheckRoleAnimation(const TimeLineData& data) {
    for (Ref<Armature> rig : _armatures) {
        // A rig with no animations at all is passed over before Cast and keeps its scale; one that
        // merely lacks this animation is hidden.
        if (rig->anims.empty() || !Cast(rig->object(), rig->GetAnimationIndex(data.animation) >= 0, data.animation))
            continue;
        // The line is copied, since the routine that owns it is usually over before the animation
        // ends.
        rig->PlayAnimation(data.animation, 0.0f, [self = Ref<LevelStoryBase>(this), rig, data] {
            if (!data.endAnimation.empty()) rig->PlayAnimation(data.endAnimation);
            if (self) self->ShowInteraction(data.interaction);
        });
    }
    for (Ref<SkeletonAnimation> role : _skAnimations) {
        const SkeletalAnimation* animation = role->data()->FindAnimation(data.animation);
        if (role->data()->animations.empty() || !Cast(role->object(), animation, data.animation)) continue;
        role->timeScale = 1;
        role->Play(data.animation);
        // The wait runs as a routine of this object, so StopAllRoutines in Skip cancels it
        // together with the end animation.
        Run(Util::DelayCall(animation->duration, [this, role, data] {
            ShowInteraction(data.interaction);
            if (!data.endAnimation.empty()) role->Play(data.endAnimation);
        }));
    }
    // A line without a role leaves the last head in place.
    if (Ref<Image> head = bottomText->headIcon; head && !data.role.empty()) {
        head->setSprite(headIconSprites[data.role]);
        head->setEnabled(head->sprite() != nullptr);  // It would be a white box.
    }
}

bool LevelStoryBase::Cast(Object& role, bool hasIt, const std::string& animation) {
    // The first scale seen under a name is kept. A role of scale 0.5 that is hidden at 0 thus
    // comes back at 0.5, not at 0. Roles of the same name share one entry.
    const Vec3 scale = _armaturesScale.try_emplace(role.name, role.localScale()).first->second;
    role.setLocalScale(hasIt ? scale : Vec3(0));
    if (!hasIt) return false;
    role.SetActive(true);
    OnPlayAnimationCallBack.Raise(role, animation);
    return true;
}

// ---- Going on

void LevelStoryBase::ShowInteraction(const std::string& name) {
    // Taking the entry out shows each target once, even when several roles finish the same line.
    // An empty name finds nothing.
    auto entry = _interactionGo.extract(name);
    if (!entry) return;
    entry.mapped()->SetActive(true);
    if (auto overlay = BaseGameUIController::Of(world())) overlay->ShowHandClickTip(entry.mapped());
}

void LevelStoryBase::HideHand() {
    if (auto overlay = BaseGameUIController::Of(world())) overlay->HideHandClickTip();
}

void LevelStoryBase::OnInteraction(Ref<SpriteTouch> touch) {
    AudioManager::Instance(world()).PlaySoundEffect("UI/button");
    // With the listeners gone, a second touch cannot start another line.
    touch->onClick.Clear();
    touch->SetActive(false);
    HideHand();
    // A quick child is there before the voice has ended, whose end would then hide the next line's subtitle.
    Messenger::DispatchEvent(world(), events::skipText);
    Run(StartDialogue());
}

// Stops a line that is still in its pause or delay, which would otherwise come in beside the next
// one. When the button leads here, NextClick has already cut the voice and hidden the panel.
void LevelStoryBase::Skip() {
    StopAllRoutines();
    if (_datas.empty()) return OnStoryFinish();
    Run(StartDialogue());
}

void LevelStoryBase::SkipAll() {
    StopAllRoutines();
    bottomText->HideText();
    // The voice's callback may call up the button again after the panel is hidden, so
    // OnStoryFinish, with its HideNext, has to follow.
    Messenger::DispatchEvent(world(), events::skipText);
    OnStoryFinish();
}

void LevelStoryBase::OnStoryFinish() {
    HideHand();
    // From here on the panel's button no longer reaches this story.
    bottomText->OnNextClick.Remove(this);
    bottomText->HideNext();
    if (Ref<Object> button = world().Find("SkipBtn")) button->SetActive(false);
    OnStoryEnd.Raise();
}

}  // namespace quillabo
