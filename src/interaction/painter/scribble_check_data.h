// Points on a grid over an area, by which painting and foam are measured without reading any pixels back.
//
//     checkData="samples/slime-blob 30"                               a picture's opaque area, in cells of 30 pixels
//     <checkData gridSize="30 30" checkPoints="0 0, 0.3 0"/>          or point by point
#pragma once

#include <memory>

#include "engine/scene/description.h"

namespace quillabo {

class Bitmap;

struct ScribbleCheckData {
    static void Describe(Description& d);

    /// The cells whose centre is opaque. Points count from the picture's centre, as a painter's canvas does.
    static ScribbleCheckData FromPicture(const Bitmap& picture, float cellSize);
    /// From "PICTURE CELL". All who name the same data share it, and what is consumed from it, until the last lets go.
    static std::shared_ptr<ScribbleCheckData> Load(World& world, std::string_view name);

    /// Of the picture that the grid was laid over.
    int canvasWidth = 0, canvasHeight = 0;
    /// Of one cell, in pixels.
    Vec2 gridSize{0};
    /// The centres of the cells, in units of the object that checks them.
    std::vector<Vec2> checkPoints;
};

template <>
struct Value<std::shared_ptr<ScribbleCheckData>> {
    static std::shared_ptr<ScribbleCheckData> Parse(std::string_view name, const ReadContext& context) {
        return name.empty() ? nullptr : ScribbleCheckData::Load(context.world, name);
    }
    static void Read(std::shared_ptr<ScribbleCheckData>& data, const XmlNode& node, const ReadContext& context) {
        data = std::make_shared<ScribbleCheckData>();
        Value<ScribbleCheckData>::Read(*data, node, context);
    }
};

}  // namespace quillabo
