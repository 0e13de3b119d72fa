// A skeleton on a canvas: <SkeletonGraphic file="mascot" animation="idle"/>.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/skeleton/skeleton_player.h"

namespace quillabo {

class SkeletonGraphic : public SkeletonComponent<Graphic> {
public:
    SkeletonGraphic() : SkeletonComponent(1) { raycastTarget = false; }

protected:
    void Draw(Batcher& batcher, const Brush& brush) override;
};

}  // namespace quillabo
