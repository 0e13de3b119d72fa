// Hints and flourishes on a canvas that anything can ask for over the event bus, by world position. Each is made from
// its template when it is first wanted, unless the scene supplies it.
#pragma once

#include "core/events/event_names.h"
#include "engine/scene/component.h"

namespace quillabo {

class GameIndicatior : public Component {
public:
    static constexpr events::Name EVENT_SHOW_TAP = events::showTap, EVENT_HIDE_TAP = events::hideTap;
    static constexpr events::Name EVENT_SHOW_LEAN = events::showLean, EVENT_HIDE_LEAN = events::hideLean;
    static constexpr events::Name EVENT_SHOW_STAR = events::showStar, EVENT_SHOW_EAT_PARTICLE = events::showEatParticle;

    static void Describe(Description& d);

    Ref<Object> tapIndicator, leanIndicator;
    /// With a Particle2DCanvas, and with a ParticleSystem.
    Ref<Object> starParticle, eatParticle;

    void ShowTap(Vec3 position);
    void HideTap();
    /// An arrow that rocks: tip it this way.
    void ShowLean(Vec3 position, bool directionRight);
    void HideLean();
    void ShowStar(Vec3 position);
    /// Crumbs. While some are flying, no more come.
    void ShowEatParticle(Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ForEachEvent(auto each);
    void Place(Ref<Object>& hint, std::string_view templateName, Vec3 position);
};

}  // namespace quillabo
