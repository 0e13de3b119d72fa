/*
 * Turns sprites into the frames that a rig's displays are cut from, and keeps them by picture name
 * so that a set loads each picture once. `Of` stores a sprite's region with y counted from the top
 * of the page; Outline and Uv turn that into shapes and texture coordinates. Frames that come in
 * through Add share the set's first material.
 */
#include "core/bone2d/texture_frames.h"

#include "engine/render/material.h"
#include "engine/render/render_assets.h"
#include "engine/render/sprite.h"

namespace quillabo::Bone2D {

std::shared_ptr<TextureFrame> TextureFrame::Of(const Sprite& sprite, std::shared_ptr<Material> material) {
    const Rect& region = sprite.region();
    Vec2 page = sprite.texture()->size();
    // A region 200 pixels wide for a trimmed picture 100 wide gives 2.
    float zoom = region.width / sprite.trimmed().width;
    // From the pivot to the middle of the trimmed picture, in page pixels. Stored below with x
    // negated, it comes back unchanged from frameOffset.
    Vec2 middle = sprite.trimmed().center() * zoom;
    return std::make_shared<TextureFrame>(TextureFrame{
        .name = sprite.name(),
        .texture = sprite.texture(),
        .rect = {region.x, page.y - region.max().y, region.width, region.height},
        .frameSize = {-middle.x, middle.y, region.width, region.height},
        .material = std::move(material),
        .atlasTextureSize = page,
        .zoom = zoom,
    });
}

std::shared_ptr<TextureFrame> TextureFrame::Of(std::shared_ptr<Texture> texture, std::shared_ptr<Material> material) {
    return Of(*Sprite::Create(std::move(texture)), std::move(material));
}

Vec2 TextureFrame::frameOffset() const {
    return {(rect.width - frameSize.width) / 2 - frameSize.x, frameSize.y + (frameSize.height - rect.height) / 2};
}

Rect TextureFrame::Outline(Vec2 pivot) const {
    // `rect` is as stored, so a turned picture has its sides swapped to stand upright.
    Vec2 size = isRotated ? Vec2(rect.height, rect.width) : rect.size();
    Vec2 corner = frameOffset() - size * pivot;
    return Rect::Between(corner / zoom, (corner + size) / zoom);
}

Vec2 TextureFrame::Uv(Vec2 fraction) const {
    // The upright bottom left (0, 0) lies at the stored bottom right (1, 0).
    if (isRotated) fraction = {1 - fraction.y, fraction.x};
    // Turns y back: on a page 1024 high, a rect at 874 with height 50 starts 100 from the bottom.
    Vec2 bottomLeft{rect.x, atlasTextureSize.y - rect.max().y};
    return (bottomLeft + fraction * rect.size()) / atlasTextureSize;
}

TextureFrames::TextureFrames() : materials{std::make_shared<Material>(nullptr, "rig")} {}

FramePtr TextureFrames::GetTextureFrame(std::string_view name) const {
    auto found = std::ranges::find(frames, name, &TextureFrame::name);
    return found == frames.end() ? nullptr : *found;
}

FramePtr TextureFrames::Add(World& world, std::string_view picture) {
    if (FramePtr known = GetTextureFrame(picture)) return known;
    auto frame = TextureFrame::Of(*LoadSprite(world, picture), materials.front());
    // Lookups go by the name that was asked for, which need not be the sprite's own.
    frame->name = picture;
    return frames.emplace_back(std::move(frame));
}

}  // namespace quillabo::Bone2D

namespace quillabo {

using namespace Bone2D;

FramePtr Value<FramePtr>::Parse(std::string_view text, const ReadContext& context) {
    return TextureFrame::Of(*LoadSprite(context.world, text));
}

std::shared_ptr<TextureFrames> Value<std::shared_ptr<TextureFrames>>::Parse(std::string_view text,
                                                                            const ReadContext& context) {
    auto frames = std::make_shared<TextureFrames>();
    for (std::string_view picture : Split(text, ',')) frames->Add(context.world, picture);
    return frames;
}

}  // namespace quillabo
