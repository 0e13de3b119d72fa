// Draws a ribbon through a list of points. The material's texture is stretched along it.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace quillabo {

class LineRenderer : public Renderer {
public:
    static void Describe(Description& d);

    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float width = 0.1f;
    Color color;

    void Submit(Batcher& batcher) override;

private:
    Mesh ribbon;
};

}  // namespace quillabo
