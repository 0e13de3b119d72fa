/*
 * Turns a picture into a list of grid points, and hands the same list to all who ask for it by the
 * same name. `Load` looks the name up in a table kept with the world, and only if nobody holds
 * that list any more does it read the picture and let `FromPicture` sample it.
 */
#include "interaction/painter/scribble_check_data.h"

#include "engine/render/render_assets.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr int opaque = 128;

/// Not the content cache, which could hand a half-consumed list to the next scene.
struct LoadedCheckData {
    // Weak, so the table keeps no list alive: once the last user lets go, the next `Load` starts
    // from a full one.
    std::map<std::string, std::weak_ptr<ScribbleCheckData>> byName;
};

}  // namespace

void ScribbleCheckData::Describe(Description& d) {
    d.Field("canvasWidth", &ScribbleCheckData::canvasWidth);
    d.Field("canvasHeight", &ScribbleCheckData::canvasHeight);
    d.Field("gridSize", &ScribbleCheckData::gridSize);
    d.Field("checkPoints", &ScribbleCheckData::checkPoints);
}

ScribbleCheckData ScribbleCheckData::FromPicture(const Bitmap& picture, float cellSize) {
    // Written as a negation so that NaN is refused too. A step of zero would never end the loops.
    if (!(cellSize >= 1)) throw Error("a cell must be at least one pixel wide");
    ScribbleCheckData data{picture.width(), picture.height(), Vec2(cellSize), {}};
    Vec2 size(picture.width(), picture.height());
    // A width of 100 with cells of 30 gives centres at 15, 45 and 75; 105 is outside. The first
    // becomes (15 - 50) / 100 = -0.35 units.
    for (float y = cellSize / 2; y < size.y; y += cellSize)
        for (float x = cellSize / 2; x < size.x; x += cellSize)
            if (picture.at(static_cast<int>(x), static_cast<int>(y)).a >= opaque)
                data.checkPoints.push_back((Vec2(x, y) - size / 2.0f) / pixelsPerUnit);
    return data;
}

std::shared_ptr<ScribbleCheckData> ScribbleCheckData::Load(World& world, std::string_view name) {
    auto& loaded = world.Get<LoadedCheckData>().byName[std::string(name)];
    if (auto shared = loaded.lock()) return shared;

    auto words = Words(name);
    if (words.size() != 2) throw Error("expected a picture and the size of a cell");
    Bitmap picture = LoadTexture(world, words[0])->ReadPixels();
    auto data = std::make_shared<ScribbleCheckData>(FromPicture(picture, ParseFloat(words[1])));
    loaded = data;
    return data;
}

}  // namespace quillabo
