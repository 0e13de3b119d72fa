// Collects what renderers submit, in order, and hands it to the back end in as few draw calls as it can.
//
// Filling pixels is what costs when GL runs in software, so geometry that is transparent or out of sight is dropped
// here, and opaque backgrounds are drawn without blending. Once its buffers have grown it allocates nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace quillabo {

class TextureLoads;

/// What to draw geometry with. Everything is optional, and is read during the call only.
struct Brush {
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;  // Overrides the material's values.
    Texture* texture = nullptr;                 // Else the property "_MainTex", else white.
    Color color = Color::white;                 // Multiplies the vertex colours.
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Batcher {
public:
    explicit Batcher(World& world);

    Graphics& graphics() const { return m_graphics; }
    const DrawStats& stats() const { return m_stats; }
    void ResetStats() { m_stats = {}; }

    /// All drawing happens between these two. Passes do not nest.
    void Begin(const Surface& surface, const Mat4& worldToClip);
    void End();
    void Clear(Color color);

    /// The picture with its pivot at the origin, in world units. The sprite's texture replaces the brush's.
    void DrawSprite(const Sprite& sprite, const Mat4& localToWorld, const Brush& brush = {});
    /// `part` of the picture (its `box()` for all of it) stretched over `destination`.
    void DrawSprite(const Sprite& sprite, const Rect& part, const Rect& destination, const Mat4& localToWorld,
                    const Brush& brush = {});
    void DrawQuad(const Quad& quad, const Mat4& localToWorld, const Brush& brush = {});
    void DrawMesh(const Mesh& mesh, const Mat4& localToWorld, const Brush& brush = {});

    /// Until the matching `PopClip`, only what is inside this world rectangle (and every outer clip) is drawn.
    void PushClip(const Rect& worldRect);
    /// Like `PushClip`, with a soft-edged shape: the alpha of whatever `drawShape` draws within `worldBounds`.
    void PushMask(const Rect& worldBounds, auto&& drawShape) {
        BeginMaskShape(worldBounds);
        drawShape();
        EndMaskShape();
    }
    /// Ends the innermost clip or mask.
    void PopClip();
    /// Ends them all, after a renderer has failed halfway.
    void PopAllClips();

private:
    struct Clip {
        Vec2 low, high;  // What can be seen of the world.
        PixelRect scissor;
        TextureId target = 0;  // Differs from the pass's while a mask's shape is being drawn.
        TextureId mask = 0;
        size_t maskDepth = 0;
    };

    /// A brush's values, looked up.
    struct Ink {
        const Shader* shader;
        Texture* texture;
        Color color;
        Blend blend;
        bool premultiplied;
    };

    Ink Resolve(const Brush& brush) const;
    void AddQuad(Quad quad, const Mat4& localToWorld, const Brush& brush, const Sprite* sprite);
    void Use(const Ink& ink, const Brush& brush, const Rect& region);
    bool CanSee(Vec2 low, Vec2 high) const;
    void BeginMaskShape(const Rect& worldBounds);
    void EndMaskShape();
    void Flush();

    const World& m_world;
    Graphics& m_graphics;
    TextureLoads& m_loads;
    std::shared_ptr<Shader> m_spriteShader;
    Texture m_white;
    DrawStats m_stats;

    Surface m_surface;
    Mat4 m_worldToClip{1};
    std::vector<Clip> m_clips;  // Empty outside a pass.
    std::vector<std::unique_ptr<RenderTexture>> m_masks;

    DrawState m_state;
    std::shared_ptr<Shader> m_stateShader;  // Keeps the pending batch's shader alive.
    std::vector<GpuVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Vec2> m_positions;
};

}  // namespace quillabo
