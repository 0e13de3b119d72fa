// Draws the frame: every enabled camera, and for each the renderers that it sees, in order.
#pragma once

#include "engine/render/batcher.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace quillabo {

class Camera;

class RenderSystem final : public System {
public:
    explicit RenderSystem(World& world) : world(world) {}

    /// Sends drawn frames to this part of the window. Until then they go to a texture of the screen's size.
    void ShowInWindow(const PixelRect& viewport) { windowViewport = viewport; }

    /// The screen as it would be drawn now, at the screen's own size whatever the window's. Changes nothing in the
    /// game.
    Bitmap CaptureScreen();

    /// Of the last frame drawn or captured.
    const DrawStats& stats() const { return world.Get<Batcher>().stats(); }

    void Step(Phase phase) override;

private:
    friend class Camera;

    struct Item {
        SortingLayer layer;
        int order;
        float nearness;
        size_t place;  // in `renderers`

        auto operator<=>(const Item&) const = default;
    };

    RenderTexture& Offscreen();
    void DrawFrame(const Surface& screen);
    void Draw(const Camera& camera, const Mat4& worldToClip, const Surface& surface);
    void Collect(LayerMask layers);

    World& world;
    std::optional<PixelRect> windowViewport;
    std::optional<RenderTexture> offscreen;

    std::vector<Ref<Camera>> cameras;
    /// Those on active objects, in the order of the hierarchy as it was at `listedVersion`.
    std::vector<Ref<Renderer>> renderers;
    uint64_t listedVersion = 0;
    std::vector<std::pair<int, size_t>> cameraOrder;
    std::vector<Item> items;
};

}  // namespace quillabo
