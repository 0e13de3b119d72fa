// A rig's setup pose: what it returns to when it is switched off.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace quillabo {
class Description;
}

namespace quillabo::Bone2D {

struct PoseData {
    struct TransformData {
        static void Describe(Description& d);
        float x = 0, y = 0, rotation = 0, sx = 1, sy = 1;
    };

    struct SlotData {
        static void Describe(Description& d);
        Color color;
        int displayIndex = 0;
    };

    enum class DisplayType { IMG, MESH };

    struct DisplayData {
        static void Describe(Description& d);
        Color color;
        std::vector<Vec3> vertex;
        DisplayType type = DisplayType::IMG;
    };

    static void Describe(Description& d);

    // In the order of the armature's bones, slots and attachments.
    std::vector<TransformData> boneDatas;
    std::vector<SlotData> slotDatas;
    std::vector<DisplayData> displayDatas;
};

}  // namespace quillabo::Bone2D
