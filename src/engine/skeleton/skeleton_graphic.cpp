/*
 * Hands the canvas's brush to the shared drawing code as it is.
 */
#include "engine/skeleton/skeleton_graphic.h"

namespace quillabo {

QUILLABO_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Draw(Batcher& batcher, const Brush& brush) {
    DrawSkeleton(batcher, brush);
}

}  // namespace quillabo
