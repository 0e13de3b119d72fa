// A skeleton in the world: <SkeletonAnimation file="mascot" animation="idle"/>.
#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_player.h"

namespace quillabo {

class SkeletonAnimation : public SkeletonComponent<Renderer> {
public:
    static void Describe(Description& d);
    // Turns design pixels into world units: if a unit had 100 pixels, a bone 50 pixels up would be
    // half a unit up.
    SkeletonAnimation() : SkeletonComponent(1 / pixelsPerUnit) {}

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

    void Submit(Batcher& batcher) override;

private:
    Color m_color;
};

}  // namespace quillabo
