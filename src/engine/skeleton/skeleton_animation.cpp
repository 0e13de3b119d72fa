/*
 * Adds a color to the fields of the shared base, and draws the skeleton with a brush made from it.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/render/batcher.h"

namespace quillabo {

QUILLABO_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(Description& d) {
    SkeletonComponent::Describe(d);
    d.Field("color", &SkeletonAnimation::m_color);
}

void SkeletonAnimation::Submit(Batcher& batcher) {
    DrawSkeleton(batcher, brush(m_color));
}

}  // namespace quillabo
