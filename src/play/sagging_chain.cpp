// Hangs a row of bones between its first and its last like a rope of slime: the further those two are pulled apart,
// the thinner its middle gets and the lower it sags. The middle is heavy, and swings after the ends.
#include "engine/scene/description.h"
#include "engine/scene/world.h"

namespace quillabo::Level4 {

class SaggingChain final : public Component {
public:
    static void Describe(Description& d) {
        d.Field("bones", &SaggingChain::bones);
        d.Field("sag", &SaggingChain::sag);
    }

    /// Evenly spaced from left to right. Neither they nor their parents are turned or scaled at rest.
    std::vector<Ref<Object>> bones;
    /// How far the middle drops for each unit of stretch.
    float sag = 0.7f;

private:
    static constexpr float stiffness = 70, damping = 5, longestStep = 1.0f / 30;
    /// The middle's thickness is the stretch to the power of minus this.
    static constexpr float necking = 2.3f;
    /// Pushed together further than this, it bulges no more.
    static constexpr float leastStretch = 0.9f;

    Vec2 left() const { return bones.front()->position(); }
    Vec2 right() const { return bones.back()->position(); }

    void Start() override {
        restLength = glm::distance(left(), right());
        belly = (left() + right()) / 2.0f;
    }

    void LateUpdate() override {
        float length = glm::distance(left(), right());
        Vec2 middle = (left() + right()) / 2.0f;
        SwingTowards(middle - Vec2(0, sag * std::max(length - restLength, 0.0f)));
        Hang(belly - middle, std::max(length / restLength, leastStretch));
    }

    void SwingTowards(Vec2 goal) {
        float step = std::min(world().deltaTime(), longestStep);
        speed += ((goal - belly) * stiffness - speed * damping) * step;
        belly += speed * step;
    }

    /// Lays the bones along the parabola whose middle is `droop` off the straight line.
    void Hang(Vec2 droop, float stretch) {
        const Vec2 from = left(), span = right() - from;
        const float neck = std::pow(stretch, -necking);
        for (size_t i = 0; i < bones.size(); ++i) {
            float t = static_cast<float>(i) / static_cast<float>(bones.size() - 1), bow = 4 * t * (1 - t);
            Vec2 along = span + droop * (4 - 8 * t) * bow;  // The ends are held level with the line.
            Object& bone = *bones[i];
            if (bow > 0) bone.setPosition({from + span * t + droop * bow, bone.position().z});
            bone.setLocalAngle(glm::degrees(std::atan2(along.y, along.x)));
            bone.setLocalScale({Lerp(1.0f, stretch, bow), Lerp(1.0f, neck, std::sqrt(bow)), 1});
        }
    }

    float restLength = 1;
    Vec2 belly{0}, speed{0};
};

QUILLABO_COMPONENT(SaggingChain);

}  // namespace quillabo::Level4
