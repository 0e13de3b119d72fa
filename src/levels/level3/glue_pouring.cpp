// What goes into the bowl: four layers of glue, water and the activator.
#include "interaction/touch/sprite_touch.h"
#include "levels/level3/make_slime_step1.h"

namespace quillabo::Level3 {
namespace {

constexpr int glueLayers = 4;
constexpr float layerTime = 3, squeezeTime = 0.1f;

/// At an even pace through the places of all children but the first.
Tween FollowPath(Ref<Object> tool, Ref<Object> path, float seconds) {
    auto legLength = [&](int i) {
        return glm::distance(path->Child(i - 1)->localPosition(), path->Child(i)->localPosition());
    };
    float length = 0;
    for (int i = 1; i < path->childCount(); ++i) length += legLength(i);

    Sequence way(tool);
    for (int i = 1; i < path->childCount(); ++i) {
        const Vec3 corner(Vec2(path->Child(i)->localPosition()), tool->localPosition().z);
        way.Append(tween::LocalMove(tool, corner, seconds * legLength(i) / length).SetEase(Ease::Linear));
    }
    return way;
}

}  // namespace

Routine MakeSlimeStep1::AddGlue() {
    const auto touches = glue->GetAllInChildren<SpriteTouch>(Among::All);
    Props bottles(touches.begin(), touches.end());
    Voice("addGlueVo");
    for (Ref<Object> bottle : bottles) {
        DropIn(bottle, 0.3f);
        co_await Seconds(0.3f);
    }
    co_await Grow(arrows2, 0.5f);
    Voice("slideOpenGlueLidVo");
    co_await DragOnto(toolEmpty, glue->Find("end"));
    arrows2->SetActive(false);

    for (Ref<Object> bottle : bottles) {
        Sound("openGlueLid");
        Run(DropGlueLid(bottle));
        co_await Seconds(0.3f);
    }

    Ref<Object> circle = glue->Find("CircleIndicator");
    glue->Find("hand")->SetActive(true);
    circle->SetActive(true);
    for (int layer = 1; layer <= glueLayers; ++layer) {
        circle->setPosition(bottles.front()->position());
        co_await PourGlueLayer(bottles, layer);
    }
    circle->SetActive(false);
    co_await Seconds(squeezeTime + 0.5f);
    BigStar();
    co_await Seconds(1);
}

Routine MakeSlimeStep1::DropGlueLid(Ref<Object> bottle) {
    Ref<Object> lid = bottle->Find("lid");
    co_await Rise(lid, -0.3f, 0.3f).SetDelay(0.1f * static_cast<float>(bottle->siblingIndex()));
    Sound("glueLidDrop");
    tween::LocalRotate(lid, 180.0f, 0.3f).Relative();
    co_await Rise(lid, -1, 0.3f);
    lid->SetActive(false);
}

// Whichever bottle is held fills this layer, and the one that finishes it is used up. The next layer is on offer in
// the same frame, so no press can fall between two.
Routine MakeSlimeStep1::PourGlueLayer(Props& bottles, int layer) {
    Ref<Slot> slot = GetSlot("1glue_", layer);
    Ref<Object> held;
    Tween nowTweener;
    std::vector<ScopedListener> listeners;
    for (Ref<Object> bottle : bottles) {
        auto touch = bottle->Require<SpriteTouch>();
        touch->setTouchEnable(true);
        listeners.emplace_back(touch->onDown.Add(this, [&, bottle] {
            glue->Find("hand")->SetActive(false);
            Squeeze(held = bottle, true);
            nowTweener = Fade(slot, 1, (1 - slot->color.a) * layerTime);
        }));
        listeners.emplace_back(touch->onUp.Add(this, [&, bottle] {
            Squeeze(bottle, false);
            nowTweener.Kill();
        }));
    }
    co_await Until([&] { return slot->color.a >= 1; });
    std::erase(bottles, held);
    Run(RetireBottle(held, layer));
}

Routine MakeSlimeStep1::RetireBottle(Ref<Object> bottle, int layer) {
    bottle->Require<SpriteTouch>()->setTouchEnable(false);
    Squeeze(bottle, false);
    if (layer > 1) Fade(GetSlot("1glue_", layer - 1), 0, 0.7f);
    co_await Seconds(squeezeTime);
    SlideOut(bottle);
    if (layer % 2 == 1) Award();
}

void MakeSlimeStep1::Squeeze(Ref<Object> bottle, bool squeezed) {
    auto stream = bottle->Find<ParticleSystem>("gluePar");
    tween::Scale(bottle, squeezed ? 0.95f : 1.0f, squeezeTime);
    squeezed ? stream->Play() : stream->Stop();
    squeezed ? LoopOn("pourGlue") : LoopOff("pourGlue");
}

Routine MakeSlimeStep1::WaitOpenLid(Ref<Object> lid) {
    return OpenLid(lid, {.voice = "clickOpenLidVo"});
}

Routine MakeSlimeStep1::AddWater() {
    constexpr float rise = 0.05f;
    const float seconds = 2 * pourTime();
    Ref<Slot> slot = GetSlot("2water_1");
    Ref<Object> picture = slot->currentDisplay();
    Voice("addWaterVo");
    co_await SlideIn(toolWater);
    co_await WaitOpenLid(toolWater->Find("lid"));
    co_await DragOnto(toolWater, slimeTarget);
    co_await Pose(toolWater, {.at = {1, 1.43f}, .angle = 90});

    picture->setPosition(picture->position() - Vec3(0, rise, 0));
    Rise(picture, rise, seconds);
    Fade(toolWater->Find<SpriteRenderer>("water"), 0, seconds);
    co_await WorkDuring(toolWater, Fade(slot, 1, seconds));

    auto ripples = picture->Require<SpriteRenderer>()->material();
    tween::To(
        picture, [=] { return ripples->GetFloat("_Amplitude"); },
        [=](float value) { ripples->SetFloat("_Amplitude", value); }, 0.0004f, 0.5f);
    Award();
    Sparkle(picture);
    co_await Upright(toolWater, 0.5f);
    co_await SlideOut(toolWater);
    co_await Seconds(0.5f);
}

Routine MakeSlimeStep1::AddEnhancer() {
    Ref<Slot> slot = GetSlot("3enhancer_1");
    Voice("addEnhancerVo");
    co_await SlideIn(toolEnhancer);
    co_await WaitOpenLid(toolEnhancer->Find("lid"));
    co_await DragOnto(toolEnhancer, slimeTarget);
    co_await Pose(toolEnhancer, {.at = enhancePositions->Child(0)->localPosition(), .angle = 180});

    Fade(slot, 1, pourTime()).SetDelay(0.5f);
    co_await WorkDuring(toolEnhancer, FollowPath(toolEnhancer, enhancePositions, 1.5f));
    co_await Punch(slot->currentDisplay());
    Award();
    Sparkle(slot->currentDisplay());
    co_await Upright(toolEnhancer, 0.5f);
    co_await SlideOut(toolEnhancer);
}

}  // namespace quillabo::Level3
