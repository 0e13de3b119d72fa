/*
 * Shapes a frame into two triangles around its pivot, and looks frames up by name.
 */
#include "core/bone2d/quad_display.h"

namespace quillabo::Bone2D {

void QuadDisplay::setFrameName(std::string_view name) {
    if (textureFrames) setFrame(textureFrames->GetTextureFrame(name));
}

void QuadDisplay::Shape(Mesh& mesh) {
    const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.vertices.resize(4);
    mesh.uvs.resize(4);
    mesh.triangles = {0, 1, 2, 2, 3, 0};

    Rect outline = frame()->Outline(pivot);
    bool mapped = frame()->atlasTextureSize.x > 1 && frame()->atlasTextureSize.y > 1;
    for (int i = 0; i < 4; ++i) {
        // Stretch works from the object's origin: -1 on x mirrors the quad there.
        mesh.vertices[i] = Vec3((outline.min() + corners[i] * outline.size()) * stretch * unitsPerPixel, 0);
        // An offset of 5 shifts the picture by 0.05 of the page.
        if (mapped) mesh.uvs[i] = frame()->Uv(corners[i]) - uvOffset / 100.0f;
    }
}

}  // namespace quillabo::Bone2D
