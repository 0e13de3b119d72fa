/*
 * Turns sprites, quads and meshes into one growing list of projected vertices and indices, and
 * draws it when something that the whole batch shares has to change. A submission is resolved into
 * an ink, tested for visibility, and passed to `Use`, which flushes if the shader, texture, blend
 * or a uniform differs; only then are its vertices added. Clips form a stack whose bottom entry is
 * the pass itself, and its top supplies the target, scissor and mask of each flush. So whatever
 * changes the top must flush first.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <limits>

#include "engine/base/error.h"
#include "engine/render/render_assets.h"
#include "engine/render/texture_loads.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr Blend over{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
constexpr Blend replace{BlendFactor::One, BlendFactor::Zero};
constexpr Rect wholeTexture{0, 0, 1, 1};
// Runs around the rectangle from its low corner, which the index order in `AddQuad` relies on to
// split it into two triangles.
const Vec2 quadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Not blending is worth a draw call of its own only for a picture that covers at least this much of the view.
constexpr float opaqueViewShare = 0.25f;

/// The smallest rectangle around some points.
struct Extents {
    // The limits start inside out, so the first point sets both. With no points they stay so, and
    // `CanSee` finds no overlap.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    void Add(Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

// The view is orthographic along z, so depth plays no part once the renderers are sorted.
Vec2 Project(const Mat4& matrix, Vec3 point) {
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[2]) * point.z + Vec2(matrix[3]);
}

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return {rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y};
}

Extents Project(const Mat4& matrix, const Rect& rect) {
    Extents extents;
    for (const Vec2 corner : quadCorners) extents.Add(Project(matrix, Vec3(PointIn(rect, corner), 0)));
    return extents;
}

// Channels are limited before alpha is applied, so an overbright 2 at alpha 0.5 gives 0.5 and not
// 1. Straight (1, 0.5, 0, 0.5) becomes the bytes 128, 64, 0, 128.
Pixel ToVertexColor(Color color, bool premultiplied) {
    const float alpha = premultiplied ? 1 : std::min(color.a, 1.0f);
    return Pixel::From(
        {std::min(color.r, 1.0f) * alpha, std::min(color.g, 1.0f) * alpha, std::min(color.b, 1.0f) * alpha, color.a});
}

// The block wins over the material; null means that neither has the property.
const PropertyBlock::Property* Find(const Brush& brush, PropertyId id) {
    const PropertyBlock::Property* property = brush.properties ? brush.properties->Find(id) : nullptr;
    return property || !brush.material ? property : brush.material->Find(id);
}

/// Whether a fully transparent source leaves the surface as it is.
bool IgnoresTransparency(Blend blend) {
    using enum BlendFactor;
    // With a source of all zeros, each of these three factors comes to 1, so the destination is
    // kept unchanged.
    return blend.destination == OneMinusSrcAlpha || blend.destination == One || blend.destination == OneMinusSrcColor;
}

/// Texture coordinates that stay half a texel inside a sprite, so that filtering never reaches its neighbours.
Vec2 KeepInside(Vec2 uv, const Sprite& sprite) {
    const Vec2 margin = 0.5f / sprite.texture()->size();
    return glm::clamp(uv, PointIn(sprite.uv(), {0, 0}) + margin, PointIn(sprite.uv(), {1, 1}) - margin);
}

}  // namespace

Batcher::Batcher(World& world)
    : m_world(world),
      m_graphics(world.Get<Graphics>()),
      m_loads(world.Get<TextureLoads>()),
      m_spriteShader(LoadShader(world, "sprite")),
      m_white(Bitmap(1, 1, {255, 255, 255, 255})) {}

void Batcher::Begin(const Surface& surface, const Mat4& worldToClip) {
    // The stack is filled only between `Begin` and `End`, so it also tells whether a pass is under
    // way.
    if (!m_clips.empty()) throw Error("cannot start drawing elsewhere in the middle of drawing");
    m_surface = surface;
    m_worldToClip = worldToClip;
    // Clip space runs from -1 to 1, so its corners taken back to the world bound what is visible.
    // For a turned view this is the upright box around it, which may let through a little too much
    // but drops nothing visible.
    const Extents view = Project(glm::inverse(worldToClip), Rect{-1, -1, 2, 2});
    m_clips.push_back({.low = view.low, .high = view.high, .scissor = surface.viewport, .target = surface.target});
}

void Batcher::End() {
    // Has to come before the stack is emptied, because it reads the top clip.
    Flush();
    m_clips.clear();
    m_graphics.FreeReleasedTextures();
}

void Batcher::Clear(Color color) {
    // What was submitted earlier must reach the target before the clear, or it would appear on top
    // of it.
    Flush();
    m_graphics.Clear(m_clips.back().target, m_clips.back().scissor, ToVertexColor(color, false).ToColor());
}

void Batcher::DrawSprite(const Sprite& sprite, const Mat4& localToWorld, const Brush& brush) {
    AddQuad({sprite.trimmed() / pixelsPerUnit, sprite.uv()}, localToWorld, brush, &sprite);
}

void Batcher::DrawSprite(const Sprite& sprite, const Rect& part, const Rect& destination, const Mat4& localToWorld,
                         const Brush& brush) {
    if (const std::optional<Quad> quad = sprite.Map(part, destination)) AddQuad(*quad, localToWorld, brush, &sprite);
}

void Batcher::DrawQuad(const Quad& quad, const Mat4& localToWorld, const Brush& brush) {
    AddQuad(quad, localToWorld, brush, nullptr);
}

void Batcher::AddQuad(Quad quad, const Mat4& localToWorld, const Brush& brush, const Sprite* sprite) {
    Ink ink = Resolve(brush);
    const Pixel color = ToVertexColor(ink.color, ink.premultiplied);
    // All four channels must be 0. A premultiplied colour with zero alpha but some red still adds
    // light, so it goes on.
    if (color == Pixel{} && IgnoresTransparency(ink.blend)) return;
    Vec2 positions[4];
    Extents extents;
    for (int i = 0; i < 4; ++i) {
        positions[i] = Project(localToWorld, Vec3(PointIn(quad.rect, quadCorners[i]), 0));
        extents.Add(positions[i]);
    }
    if (!CanSee(extents.low, extents.high)) return;

    bool opaque = false;
    if (sprite) {
        ink.texture = sprite->texture().get();
        m_loads.JoinIfBusy(sprite->texture());
        if (m_loads.IsMissing(ink.texture)) return;
        // Measured against the whole view, not the current clip: half its width by 0.6 of its
        // height is 0.3, which is above the limit.
        const Vec2 share = (extents.high - extents.low) / (m_clips.front().high - m_clips.front().low);
        // Only plain drawing may skip blending. A tint with alpha below 255, another shader or a
        // mask can make the result translucent even where the picture is opaque, and `replace`
        // would then wipe out what lies behind.
        if (share.x * share.y > opaqueViewShare && color.a == 255 && ink.blend == over &&
            ink.shader == m_spriteShader.get() && m_clips.back().mask == 0) {
            ink.texture->Upload(m_graphics);
            opaque = ink.texture->IsOpaque(PixelRect::From(sprite->region()));
        }
    }
    if (opaque) ink.blend = replace;
    Use(ink, brush, sprite ? sprite->uv() : quad.uv);

    // Taken after `Use`, which may flush and empty the vertices; an earlier count would make the
    // indices point past the new batch.
    const auto first = static_cast<uint32_t>(m_vertices.size());
    // Without blending, a neighbour's texels filtered into the rim would be written as they are. A
    // sprite that fills its texture has no neighbours and keeps its exact coordinates.
    const bool sharesTexture = opaque && PixelRect::From(sprite->region()) != ink.texture->area();
    for (int i = 0; i < 4; ++i) {
        const Vec2 uv = PointIn(quad.uv, quadCorners[i]);
        m_vertices.push_back({positions[i], sharesTexture ? KeepInside(uv, *sprite) : uv, color});
    }
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Batcher::DrawMesh(const Mesh& mesh, const Mat4& localToWorld, const Brush& brush) {
    mesh.Check();
    const size_t count = mesh.vertices.size();
    const Ink ink = Resolve(brush);
    const auto colorOf = [&](size_t vertex) {
        return ToVertexColor(mesh.colors.empty() ? ink.color : mesh.colors[vertex] * ink.color, ink.premultiplied);
    };
    // Under a blend where transparent pixels still change the surface, the mesh counts as showing
    // from the start; otherwise one vertex that is not all zero is enough.
    bool shows = !IgnoresTransparency(ink.blend);
    Extents extents;
    // A member rather than a local, so its memory is reused from mesh to mesh. The positions are
    // kept for the second loop, which runs only if the mesh is drawn.
    m_positions.clear();
    for (size_t i = 0; i < count; ++i) {
        extents.Add(m_positions.emplace_back(Project(localToWorld, mesh.vertices[i])));
        shows = shows || colorOf(i) != Pixel{};
    }
    if (!shows || mesh.triangles.empty() || m_loads.IsMissing(ink.texture) || !CanSee(extents.low, extents.high))
        return;

    Rect region = wholeTexture;
    // The bounds of the coordinates matter only to a shader that has this uniform, so others are
    // spared the loop.
    if (!mesh.uvs.empty() && ink.shader->FindUniform(shader_property::region)) {
        Extents used;
        std::ranges::for_each(mesh.uvs, [&](Vec2 uv) { used.Add(uv); });
        region = Rect::Between(used.low, used.high);
    }
    Use(ink, brush, region);

    // As in `AddQuad`, this must follow `Use`. The mesh's own indices count from 0 and are shifted
    // by it.
    const auto first = static_cast<uint32_t>(m_vertices.size());
    for (size_t i = 0; i < count; ++i)
        m_vertices.push_back({m_positions[i], mesh.uvs.empty() ? Vec2(0.5f) : mesh.uvs[i], colorOf(i)});
    for (const int index : mesh.triangles) m_indices.push_back(first + static_cast<uint32_t>(index));
}

// Settles what the brush leaves open: the shader falls back to the sprite shader, and the texture
// to the main texture property. A texture given in the brush itself comes first.
Batcher::Ink Batcher::Resolve(const Brush& brush) const {
    Ink ink{m_spriteShader.get(), brush.texture, brush.color, over, false};
    if (brush.material) {
        ink.shader = brush.material->shader() ? brush.material->shader().get() : ink.shader;
        ink.blend = brush.material->blend();
        // Must be read before the next line turns `SrcAlpha` into `One`, or straight colours would
        // pass for premultiplied ones. That change is needed because `ToVertexColor` has applied
        // alpha by the time the colours are blended.
        ink.premultiplied = ink.blend.source == BlendFactor::One;
        if (ink.blend.source == BlendFactor::SrcAlpha) ink.blend.source = BlendFactor::One;
    }
    if (const auto* main = Find(brush, shader_property::mainTexture); main && !ink.texture)
        ink.texture = main->texture.get();
    // A shader without this uniform gets the tint through the vertex colours, so sprites that
    // differ only in tint can share a batch. Under a premultiplied blend, a white tint with alpha
    // 0.5 scales all four channels by 0.5.
    if (const auto* tint = Find(brush, shader_property::color); tint && !ink.shader->FindUniform(tint->id)) {
        const float alpha = ink.premultiplied ? tint->numbers.w : 1;
        const Vec3 rgb = Vec3(tint->numbers) * alpha;
        ink.color = ink.color * Color{rgb.x, rgb.y, rgb.z, tint->numbers.w};
    }
    return ink;
}

// Batches are told apart by value, not by material, so copies of a material share a draw call while they agree.
void Batcher::Use(const Ink& ink, const Brush& brush, const Rect& region) {
    const auto upload = [&](Texture* texture) { return (texture ? *texture : m_white).Upload(m_graphics); };
    const auto valueOf = [&](const Shader::Uniform& uniform) -> DrawState::Value {
        if (uniform.id == shader_property::time) return {Vec4(static_cast<float>(m_world.time()))};
        if (uniform.id == shader_property::region) return {{region.x, region.y, region.width, region.height}};
        const PropertyBlock::Property* property = Find(brush, uniform.id);
        if (uniform.components == 0) return {.texture = upload(property ? property->texture.get() : nullptr)};
        return {property ? property->numbers : uniform.initial};
    };

    const TextureId texture = upload(ink.texture);
    // Whether there is a mask can change only after a flush, so an empty batch is the moment to
    // ask again, even for the same shader.
    if (m_indices.empty() || ink.shader != m_state.shader) m_graphics.Compile(*ink.shader, m_clips.back().mask != 0);
    if (ink.shader != m_state.shader || texture != m_state.mainTexture || ink.blend != m_state.blend) {
        Flush();
        // A shader other than the sprite shader can only have come from the material, so the
        // material is not null here. The flush above still needed the old shader.
        m_stateShader = ink.shader == m_spriteShader.get() ? m_spriteShader : brush.material->shader();
        m_state.shader = ink.shader;
        m_state.mainTexture = texture;
        m_state.blend = ink.blend;
    }
    const auto uniforms = ink.shader->uniforms();
    for (size_t i = 0; i < uniforms.size(); ++i) {
        // Compared slot by slot. The flush has to precede the new value, since the pending batch
        // is drawn with the old one; a second flush in this loop finds nothing to draw.
        if (const DrawState::Value value = valueOf(uniforms[i]); value != m_state.values[i]) {
            Flush();
            m_state.values[i] = value;
        }
    }
}

bool Batcher::CanSee(Vec2 low, Vec2 high) const {
    if (m_clips.empty()) throw Error("drawing outside a pass");
    // Merely touching edges do not count, and neither does geometry without width or height.
    const Vec2 overlap = glm::min(high, m_clips.back().high) - glm::max(low, m_clips.back().low);
    return overlap.x > 0 && overlap.y > 0;
}

void Batcher::PushClip(const Rect& worldRect) {
    // Pending geometry belongs to the outer clip. This needs a pass under way, because the new
    // clip starts as a copy of the innermost one.
    Flush();
    Clip clip = m_clips.back();
    const Extents world = Project(Mat4(1), worldRect);
    clip.low = glm::max(clip.low, world.low);
    clip.high = glm::min(clip.high, world.high);

    const PixelRect& viewport = m_surface.viewport;
    const auto toPixel = [&](Vec2 point) {
        // Maps -1..1 to 0..1 and limits it to the viewport: in one 800 wide, -0.5 becomes 0.25 and
        // then pixel 200.
        const Vec2 fraction = glm::min(glm::max(Vec2(0), point * 0.5f + 0.5f), Vec2(1));
        return glm::ivec2(glm::round(fraction * Vec2(viewport.width, viewport.height)));
    };
    const Extents seen = Project(m_worldToClip, worldRect);
    const glm::ivec2 low = toPixel(seen.low);
    // Both edges are rounded, rather than a corner and a size, so clips that share an edge meet
    // without a gap or an overlap.
    const glm::ivec2 size = toPixel(seen.high) - low;
    clip.scissor = clip.scissor.Intersection({viewport.x + low.x, viewport.y + low.y, size.x, size.y});
    m_clips.push_back(clip);
}

// The shape goes into a texture that lies pixel for pixel over the surface. It is drawn through the outer mask, if
// there is one, so masks nest.
void Batcher::BeginMaskShape(const Rect& worldBounds) {
    PushClip(worldBounds);
    Clip& clip = m_clips.back();
    m_masks.resize(std::max(m_masks.size(), clip.maskDepth + 1));
    // The depth is inherited from the outer clip, so a mask inside a mask takes the next texture
    // and leaves the outer one intact. After `PopClip` the slot is free for the next mask at that
    // depth.
    std::unique_ptr<RenderTexture>& mask = m_masks[clip.maskDepth++];

    // Sizes only grow: after surfaces of 800 x 600 and 600 x 800 the texture is 800 x 800 and
    // serves both without being made anew.
    const PixelRect needed = m_surface.viewport.Union(mask ? mask->area() : PixelRect{0, 0, 1, 1});
    if (!mask || mask->area() != needed) mask = std::make_unique<RenderTexture>(needed.width, needed.height);
    clip.target = mask->Upload(m_graphics);
    Clear(Color::clear);
}

void Batcher::EndMaskShape() {
    Flush();
    Clip& clip = m_clips.back();
    // The finished shape becomes the mask, and drawing returns to the target of the clip outside.
    // The flush before it sends the last of the shape into the mask texture.
    clip.mask = std::exchange(clip.target, m_clips[m_clips.size() - 2].target);
}

void Batcher::PopClip() {
    // The bottom entry is the pass itself, which only `End` removes.
    if (m_clips.size() < 2) throw Error("there is no clip to end");
    Flush();
    m_clips.pop_back();
}

void Batcher::PopAllClips() {
    while (m_clips.size() > 1) PopClip();
}

void Batcher::Flush() {
    if (m_indices.empty()) return;
    const Clip& clip = m_clips.back();
    const Surface surface{clip.target, m_surface.viewport};
    m_graphics.Draw({surface, m_worldToClip, clip.scissor, clip.mask, m_state, m_vertices, m_indices});
    ++m_stats.drawCalls;
    m_stats.triangles += static_cast<int>(m_indices.size() / 3);
    // Clearing keeps the capacity, so later batches reuse the memory.
    m_vertices.clear();
    m_indices.clear();
}

}  // namespace quillabo
