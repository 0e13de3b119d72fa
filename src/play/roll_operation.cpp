// Decorating the slime from the tray, and then rolling it: the points of its rig are drawn after the roller.
#include "core/bone2d/armature.h"
#include "core/util/display_sprite_frames.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "interaction/touch/handle_target.h"
#include "interaction/touch/input_util.h"
#include "interaction/touch/sprite_drag.h"
#include "levels/level_page_manager.h"
#include "play/play_operation.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/widgets/dy_icon_atlas.h"

namespace quillabo::Level4 {

class SlimeOperation3 final : public PlayOperation {
public:
    static void Describe(Description& d) {
        PlayOperation::Describe(d);
        d.Field("hitMask", &SlimeOperation3::hitMask);
        d.Field("hitRadius", &SlimeOperation3::hitRadius);
        d.Field("cpMaxDistance", &SlimeOperation3::cpMaxDistance);
        d.Field("cpMoveDamp", &SlimeOperation3::cpMoveDamp);
        d.Field("slime", &SlimeOperation3::slime);
        d.Field("plate", &SlimeOperation3::plate);
        d.Field("rollDrag", &SlimeOperation3::rollDrag);
        d.Field("handTip", &SlimeOperation3::handTip);
        d.Field("particles", &SlimeOperation3::particles);
    }

    /// The control points on these layers are taken when they are this near the finger.
    LayerMask hitMask;
    float hitRadius = 1;
    /// How far one may leave its rest place, and the share of the way to the finger that it goes in a frame.
    float cpMaxDistance = 0.5f, cpMoveDamp = 0.1f;

    Ref<Armature> slime;
    Ref<DisplaySpriteFrames> plate;
    Ref<SpriteDrag> rollDrag;
    Ref<Object> handTip;
    /// Its children are played in turn.
    Ref<Object> particles;

    void StartGame() override {
        icons = overlay()->ShowSecondBar(_gaming->slimeIndex)->Require<DyIconAtlas>();
        icons->onIconClick.Add(this, [this](Ref<Object> btn) { ChangeDeco(btn); });
        Sound("op3SelectDecVo");
        LevelPageManager::Instance(world())->ResetAwardCount();
    }

private:
    static constexpr int decorationsPerSlime = 15;
    static constexpr size_t mostPointsHeld = 10;
    static constexpr float returnTime = 0.5f;

    void Start() override {
        PlayOperation::Start();
        _gaming->slime->SetActive(false);

        rollDrag->OnBeginDragAction.Add(this, &SlimeOperation3::RollDragOnBeginDragAction);
        rollDrag->OnDragAction.Add(this, &SlimeOperation3::RollDragOnDragAction);
        rollDrag->OnEndDragAction.Add(this, &SlimeOperation3::RollDragOnEndDragAction);
        rollDrag->setTouchEnable(false);

        ColliderList points = slime->object().GetAllInChildren<Collider>();
        for (const auto& point : points) point->object().Add<HandleTarget>()->userVector3 = point->position();
        _nowHitCols.reserve(points.size());
        _prevHitCols.reserve(points.size());

        plate->displayIndex = _gaming->slimeIndex;
        slime->ChangeSpriteMesh("lv1", fmt::format("level4/roll/slime#lv{}", _gaming->slimeIndex + 1));
    }

    void ChangeDeco(Ref<Object> btn) {
        slime->ChangeSlotDisplayIndex("lv1_1", btn->siblingIndex() + _gaming->slimeIndex * decorationsPerSlime);
        overlay()->ShowNextStepBtn([self = Ref<SlimeOperation3>(this)] { self->EndChoice(); });
        LevelPageManager::Instance(world())->PlayRandomAwardSound();
        _particlePlayIndex = (_particlePlayIndex + 1) % particles->childCount();
        particles->Child(_particlePlayIndex)->Require<ParticleSystem>()->Play();
        Effect("UI/shiny");
    }

    void EndChoice() {
        // A tap on the leaving tray would bring this button back, in the place of the one that ends the scene.
        icons->onIconClick.Clear();
        overlay()->HideSecondBar();
        rollDrag->setTouchEnable(true);
        handTip->SetActive(true);
        Prompt("op3SlimeVo");
    }

    void RollDragOnBeginDragAction(Ref<SpriteDrag>) {
        UpdateHitOnSlime();
        handTip->SetActive(false);
    }

    void RollDragOnDragAction(Ref<SpriteDrag>) {
        UpdateHitOnSlime();
        Vec2 finger = InputUtil::PointerInWorld(world());
        for (const auto& point : _nowHitCols) {
            Vec3 candidate = Lerp(point->position(), Vec3(finger, point->position().z), cpMoveDamp);
            if (glm::distance(candidate, RestOf(point)) >= cpMaxDistance) continue;
            tween::Kill(point->object());
            point->object().setPosition(candidate);
        }
    }

    void RollDragOnEndDragAction(Ref<SpriteDrag>) {
        for (const auto& point : _nowHitCols) SendHome(point);
        _nowHitCols.clear();
        CountAction();
    }

    /// Takes the control points under the finger, and lets go of those that it has left.
    void UpdateHitOnSlime() {
        _prevHitCols.swap(_nowHitCols);
        world().Get<Physics>().OverlapCircleAll(InputUtil::PointerInWorld(world()), hitRadius, _nowHitCols, hitMask);
        if (_nowHitCols.size() > mostPointsHeld) _nowHitCols.resize(mostPointsHeld);
        for (const auto& point : _prevHitCols)
            if (std::ranges::count(_nowHitCols, point) == 0) SendHome(point).SetEase(Ease::Linear);
    }

    static Vec3 RestOf(Ref<Collider> point) { return point->Require<HandleTarget>()->userVector3; }

    static Tween SendHome(Ref<Collider> point) {
        tween::Kill(point->object());
        return tween::Move(point, RestOf(point), returnTime);
    }

    Ref<DyIconAtlas> icons;
    int _particlePlayIndex = -1;
    ColliderList _nowHitCols, _prevHitCols;
};

QUILLABO_COMPONENT(SlimeOperation3);

}  // namespace quillabo::Level4
