#include "engine/animation/animated.h"

#include "engine/scene/world.h"

namespace quillabo {

class AnimationPhase final : public System {
public:
    struct Member {
        Ref<Component> component;
        Animated* animated;  ///< The same thing, and so valid while the Ref is.
    };

    explicit AnimationPhase(World& world) : world(world) {}

    void Step(Phase phase) override {
        if (phase != Phase::Animation) return;
        std::erase_if(members, [](const Member& member) { return !member.component; });
        // By index: an event may wake more members.
        for (size_t i = 0; i < members.size(); ++i) {
            Member member = members[i];
            if (member.component && member.component->activeAndEnabled())
                member.component->Guard([&] { member.animated->Animate(world.deltaTime()); });
        }
    }

    std::vector<Member> members;

private:
    World& world;
};

void Animated::JoinAnimationPhase(Component& self) {
    self.world().Get<AnimationPhase>().members.push_back({self, this});
}

}  // namespace quillabo
