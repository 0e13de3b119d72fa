/*
 * Converts between screen, world and clip space for one camera and registers it with the render
 * system while it is enabled. All conversions rest on `viewSize`, which combines the height from
 * `orthographicSize` with the shape of the target texture or screen.
 */
#include "engine/render/camera.h"

#include "engine/render/render_system.h"

namespace quillabo {

QUILLABO_COMPONENT(Camera);

void Camera::Describe(Description& d) {
    d.Field("orthographicSize", &Camera::fixedSize);
    d.Field("cullingMask", &Camera::cullingMask);
    d.Field("clearsBackground", &Camera::clearsBackground);
    d.Field("backgroundColor", &Camera::backgroundColor);
    d.Field("depth", &Camera::depth);
}

Ref<Camera> Camera::Main(World& world) {
    Ref<Camera> fallback;
    for (const Ref<Camera>& camera : world.Get<RenderSystem>().cameras) {
        if (camera->object().tag == "MainCamera") return camera;
        // Only a fallback: the loop goes on, since a tagged camera may follow.
        if (!fallback && !camera->targetTexture) fallback = camera;
    }
    if (fallback) return fallback;

    // While a scene wakes, its camera may not have had its turn yet.
    for (const Ref<Camera>& camera : world.root().GetAllInChildren<Camera>())
        if (camera->enabled() && !camera->targetTexture) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    // Appending keeps the order of enabling, which `Main` relies on for its fallback.
    world().Get<RenderSystem>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(world().Get<RenderSystem>().cameras, Ref<Camera>(this));
}

float Camera::orthographicSize() const {
    if (fixedSize > 0) return fixedSize;
    const Vec2 screen = world().screenSize();
    // The view grows taller on narrow screens so that the design width still fits: at 384 x 768 it
    // needs 768 * 768 / 384 = 1536 design pixels, more than 1136.
    return std::max(designScreen.y, designScreen.x * screen.y / screen.x) / (2 * pixelsPerUnit);
}

Vec2 Camera::pixelSize() const {
    return targetTexture ? targetTexture->size() : world().screenSize();
}

Vec2 Camera::viewSize() const {
    const Vec2 pixels = pixelSize();
    return Vec2(pixels.x / pixels.y, 1) * (2 * orthographicSize());
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    // The middle of the screen gives offset 0, the camera's own position.
    const Vec2 offset = (screen / pixelSize() - 0.5f) * viewSize();
    return object().ToWorld(Vec3(0)) + object().rotation() * Vec3(offset, 0);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return (Vec2(TransformPoint(worldToClip(), Vec3(world, 0))) + 1.0f) / 2.0f * pixelSize();
}

Mat4 Camera::worldToClip() const {
    const Mat4 zoom = glm::scale(Mat4(1), Vec3(2.0f / viewSize(), 1));
    // Read from right to left: a point is moved relative to the camera, turned back, then zoomed.
    return glm::translate(zoom * glm::mat4_cast(glm::inverse(object().rotation())), -object().ToWorld(Vec3(0)));
}

void Camera::Render(const std::shared_ptr<RenderTexture>& target) {
    if (!target) throw Error("{} has nothing to draw into", path());
    // `worldToClip` takes its shape from `targetTexture`, so the target stands in while the matrix
    // is made. The usual one is back before anything is drawn.
    auto usual = std::exchange(targetTexture, target);
    const Mat4 view = worldToClip();
    targetTexture = std::move(usual);
    world().Get<RenderSystem>().Draw(*this, view, target->surface(world().Get<Graphics>()));
}

}  // namespace quillabo
