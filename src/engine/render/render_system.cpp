/*
 * Draws the cameras by ascending depth and, for each, the active renderers that its mask admits,
 * sorted by layer, order and distance. Step and CaptureScreen share DrawFrame and differ only in
 * the surface they pass. The list of renderers is kept until the hierarchy's version changes,
 * while the sorted items are built anew for every camera.
 */
#include "engine/render/render_system.h"

#include "engine/render/camera.h"

namespace quillabo {

void RenderSystem::Step(Phase phase) {
    if (phase != Phase::Draw) return;
    DrawFrame(windowViewport ? Surface{Surface::window, *windowViewport} : Offscreen().surface(world.Get<Graphics>()));
}

Bitmap RenderSystem::CaptureScreen() {
    auto& graphics = world.Get<Graphics>();
    DrawFrame(Offscreen().surface(graphics));
    return Offscreen().ReadBack(graphics);
}

RenderTexture& RenderSystem::Offscreen() {
    const glm::ivec2 size = world.options().screenSize;
    // Made at first need and kept for later frames and captures.
    return offscreen ? *offscreen : offscreen.emplace(size.x, size.y);
}

void RenderSystem::DrawFrame(const Surface& screen) {
    auto& graphics = world.Get<Graphics>();
    world.Get<Batcher>().ResetStats();
    cameraOrder.clear();
    // The index settles equal depths in favour of the earlier camera: depths 1, 0, 1 draw as 1, 0,
    // 2.
    for (size_t i = 0; i < cameras.size(); ++i) cameraOrder.emplace_back(cameras[i]->depth, i);
    std::ranges::sort(cameraOrder);

    // A camera that draws into a texture leaves the screen as it was, so it does not spare the
    // screen its black clear.
    const auto wipes = [](const Ref<Camera>& camera) { return camera->clearsBackground && !camera->targetTexture; };
    if (std::ranges::none_of(cameras, wipes)) graphics.Clear(screen.target, screen.viewport, Color::black);
    for (const auto& [depth, index] : cameraOrder) {
        const Camera& camera = *cameras[index];
        Draw(camera, camera.worldToClip(), camera.targetTexture ? camera.targetTexture->surface(graphics) : screen);
    }
}

void RenderSystem::Draw(const Camera& camera, const Mat4& worldToClip, const Surface& surface) {
    auto& batcher = world.Get<Batcher>();
    batcher.Begin(surface, worldToClip);
    if (camera.clearsBackground) batcher.Clear(camera.backgroundColor);
    Collect(camera.cullingMask);
    for (const Item& item : items) {
        Renderer& renderer = *renderers[item.place];
        renderer.Guard([&] { renderer.Submit(batcher); });
        // Clips left open by one renderer would cut off those after it.
        batcher.PopAllClips();
    }
    batcher.End();
}

void RenderSystem::Collect(LayerMask layers) {
    // The exchange stores the current version and returns the previous one, so one change causes
    // one rebuild. Enabled state, layer and depth are read below on each call instead.
    if (std::exchange(listedVersion, world.hierarchyVersion()) != world.hierarchyVersion()) {
        renderers.clear();
        world.root().Search(Among::Active, [&](Object& object) {
            object.ForEach<Renderer>([&](Renderer& renderer) { renderers.push_back(renderer); });
            return false;
        });
    }
    items.clear();
    for (size_t place = 0; place < renderers.size(); ++place) {
        const Renderer& renderer = *renderers[place];
        const float z = renderer.object().localToWorld()[3].z;
        // A depth that is not a number has no place in the order.
        if (renderer.activeAndEnabled() && layers.Contains(renderer.object().layer) && !std::isnan(z))
            items.push_back({renderer.sortingLayer, renderer.sortingOrder, -z, place});
    }
    std::sort(items.begin(), items.end());
}

}  // namespace quillabo
