// Makes a dragged pin look and sound as if it rolled: its barrel turns, and it leaves ripples in the slime that close
// again behind it.
#include "core/audio/audio_util.h"
#include "core/util/display_sprite_frames.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/description.h"
#include "engine/tween/tweens.h"
#include "interaction/touch/sprite_drag.h"

namespace quillabo::Level4 {

class RollingPin final : public Component {
public:
    static void Describe(Description& d) {
        d.Field("barrel", &RollingPin::barrel);
        d.Field("slime", &RollingPin::slime);
        d.Field("grooves", &RollingPin::grooves);
    }

    /// The pattern on the pin, from one repeat to the next.
    Ref<DisplaySpriteFrames> barrel;
    Ref<Object> slime;
    /// Its children are used in turn.
    Ref<Object> grooves;

private:
    static constexpr float framesPerUnit = 7, slimeRadius = 2.2f;
    static constexpr float grooveSpacing = 0.45f, grooveHalfWidth = 1.2f, closingTime = 1.2f;
    static constexpr int groovesPerSquelch = 5;

    void Start() override {
        object().Require<SpriteDrag>()->OnDragAction.Add(this, [this](Ref<SpriteDrag>) { PressGroove(); });
    }

    void Update() override {
        const int frames = static_cast<int>(barrel->displaySpriteList.size());
        const int rolled = static_cast<int>(std::floor(-object().position().y * framesPerUnit));
        barrel->displayIndex = (rolled % frames + frames) % frames;
    }

    void PressGroove() {
        const Vec2 at = object().position(), fromMiddle = at - Vec2(slime->position());
        if (glm::distance(at, lastGroove) < grooveSpacing || glm::length(fromMiddle) >= slimeRadius) return;
        lastGroove = at;
        if (pressed % groovesPerSquelch == 0) AudioUtil::PlaySound(world(), "squishOnce");

        // Near the edge it is narrower, or it would reach over the plate.
        const float room = std::sqrt(slimeRadius * slimeRadius - fromMiddle.y * fromMiddle.y) - std::abs(fromMiddle.x);
        auto groove = grooves->Child(pressed++ % grooves->childCount())->Require<SpriteRenderer>();
        groove->object().setPosition({at, 0});
        groove->object().setLocalAngle(object().localAngle());
        groove->object().setLocalScale({std::min(room / grooveHalfWidth, 1.0f), 1, 1});
        tween::Kill(groove);
        groove->setColor(Color());
        tween::Fade(groove, 0, closingTime).SetEase(Ease::InQuad);
    }

    Vec2 lastGroove{0};
    int pressed = 0;
};

QUILLABO_COMPONENT(RollingPin);

}  // namespace quillabo::Level4
