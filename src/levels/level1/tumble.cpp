#include "levels/level1/tumble.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"

namespace quillabo::Level1 {
namespace {

constexpr float fallHeight = 7.7f, fallTime = 6, degreesPerSecond = 720.0f / 5;
/// It drifts to somewhere this near the middle of the screen.
constexpr float lane = 1;
/// The fall ends in plain view, so it fades over this last share of it.
constexpr float fadeShare = 0.06f;
/// A tall screen shows the top too: it fades away there to wait its turn, and fades in as it falls.
constexpr float fadeTime = 0.25f;

}  // namespace

QUILLABO_COMPONENT(Tumble);

void Tumble::Begin(float delay) {
    m_top = position();
    m_goalX = world().random().Range(-lane, lane);
    m_time = -delay;
}

void Tumble::Update() {
    m_time += world().deltaTime();
    auto picture = object().Child(0)->Require<SpriteRenderer>();
    const float fadeStep = world().deltaTime() / fadeTime;
    if (m_time <= 0) {
        picture->setAlpha(Clamp01(picture->alpha() - fadeStep));
        return;
    }

    const float falls = m_time / fallTime, fallen = falls - std::floor(falls);
    const float x = Lerp(m_top.x, m_goalX, Evaluate(Ease::OutQuad, Clamp01(falls)));
    object().setPosition({x, m_top.y - fallHeight * fallen, m_top.z});
    object().setLocalAngle(degreesPerSecond * m_time);
    picture->setAlpha(Clamp01(std::min(picture->alpha() + fadeStep, (1 - fallen) / fadeShare)));
}

}  // namespace quillabo::Level1
