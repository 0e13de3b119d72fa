/*
 * Renders the listed objects alone by switching their layers around a single camera pass, then
 * crops the result to a region in screen pixels. The picture goes to the receivers and back to the
 * caller. The transparency measure builds on the same capture and compares its pixel count with
 * the first one stored under a key.
 */
#include "interaction/capture/screen_capture_rect.h"

#include "core/util/native2d_screen_util.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace quillabo {

QUILLABO_COMPONENT(ScreenCaptureRect);

void ScreenCaptureRect::Describe(Description& d) {
    d.Field("captureOffset", &ScreenCaptureRect::captureOffset);
    d.Field("captureSize", &ScreenCaptureRect::captureSize);
    d.Field("camereZone", &ScreenCaptureRect::m_camereZone);
    d.Field("renderCamera", &ScreenCaptureRect::renderCamera);
    d.Field("captureList", &ScreenCaptureRect::captureList);
    d.Field("outPutPainter", &ScreenCaptureRect::outPutPainter);
    d.Field("outPutSprite", &ScreenCaptureRect::outPutSprite);
    d.Field("outPutPainters", &ScreenCaptureRect::outPutPainters);
    d.Field("outPutSprites", &ScreenCaptureRect::outPutSprites);
}

void ScreenCaptureRect::ClearAllCaptureTarget() {
    captureList.clear();
    scaleOnce = false;
}

void ScreenCaptureRect::setLayer(Object& parent, Layer layer) {
    parent.layer = layer;
    for (Object& child : parent.children()) setLayer(child, layer);
}

std::shared_ptr<Texture> ScreenCaptureRect::Capture() {
    // Empty references go first, since the loops below dereference each entry.
    std::erase(captureList, nullptr);
    if (captureList.empty()) return nullptr;
    Rect region = Region();

    // All are noted before any is moved, since one may lie below another.
    std::vector<Layer> layers;
    layers.reserve(captureList.size());
    for (const auto& target : captureList) layers.push_back(target->layer);
    for (const auto& target : captureList) setLayer(*target, Layer::ScreenShot);
    // The target is as large as the screen because Region answers in screen pixels.
    auto picture = CaptureCamera(*renderCamera, region, world().screenSize());
    // setLayer reaches all descendants, so a child listed after its ancestor gets its own layer
    // back, while one listed before it takes the ancestor's.
    for (size_t i = 0; i < layers.size(); ++i) setLayer(*captureList[i], layers[i]);

    Deliver(picture);
    return picture;
}

// Reads the screen as it stands; no layers change and no receiver gets the picture.
std::shared_ptr<Texture> ScreenCaptureRect::Capture(const Rect& region) const {
    return std::make_shared<Texture>(world().Get<RenderSystem>().CaptureScreen().Crop(PixelRect::From(region)));
}

std::shared_ptr<Texture> ScreenCaptureRect::CaptureCamera(Camera& camera, const Rect& region, Vec2 targetSize) {
    glm::ivec2 size = glm::round(targetSize);
    auto target = std::make_shared<RenderTexture>(size.x, size.y);
    camera.Render(target);
    return std::make_shared<Texture>(target->ReadBack(camera.world().Get<Graphics>(), PixelRect::From(region)));
}

Rect ScreenCaptureRect::Region() const {
    if (m_camereZone && m_camereZone->activeSelf()) {
        Vec2 topLeft = renderCamera->WorldToScreen(m_camereZone->Child(0)->position());
        Vec2 bottomRight = renderCamera->WorldToScreen(m_camereZone->Child(1)->position());
        // The children mark top left and bottom right, but the rectangle is built from its lowest
        // and highest corners: (100, 500) and (300, 200) become (100, 200) to (300, 500).
        return Rect::Between({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
    }
    return Rect::Around(renderCamera->WorldToScreen(position()) + captureOffset, captureSize * pixelsPerUnit);
}

void ScreenCaptureRect::Deliver(const std::shared_ptr<Texture>& picture) {
    auto toSprite = [&](const Ref<SpriteRenderer>& renderer) {
        if (!renderer) return;
        renderer->setSprite(Sprite::Create(picture));
        FitToScreen(renderer);
    };
    auto toPainter = [&](const Ref<RenderTexturePainter>& painter) {
        if (!painter) return;
        painter->setSourceTexture(picture);
        FitToScreen(painter);
    };
    toSprite(outPutSprite);
    toPainter(outPutPainter);
    // Sets the flag and tests its old value, so the lists are served once and then skipped until
    // ClearAllCaptureTarget resets it.
    if (std::exchange(scaleOnce, true)) return;
    std::ranges::for_each(outPutSprites, toSprite);
    std::ranges::for_each(outPutPainters, toPainter);
}

/// The picture is in screen pixels; this makes it as large as what it shows. Once for each receiver.
void ScreenCaptureRect::FitToScreen(Ref<Object> receiver) {
    // The scale is multiplied, so fitting a receiver again would compound it.
    if (std::ranges::find(m_fitted, receiver) != m_fitted.end()) return;
    m_fitted.push_back(receiver);
    Vec2 view(Native2dScreenUtil::GetScreenWidth(world()), Native2dScreenUtil::GetScreenHeight(world()));
    // At 100 pixels per unit, a view 12.8 units wide on a screen of 640 pixels gives 1280 / 640, a
    // factor of 2.
    receiver->setLocalScale(receiver->localScale() * Vec3(view * pixelsPerUnit / world().screenSize(), 1));
}

float ScreenCaptureRect::CaculateTransparentPercent(const std::string& key) {
    // Measuring is a full capture, so the receivers get this picture too.
    auto picture = Capture();
    if (!picture) throw Error("{} has nothing to measure", path());
    Bitmap bitmap = picture->ReadPixels();
    // Any alpha above zero counts as a whole pixel, however faint.
    int count = static_cast<int>(std::ranges::count_if(bitmap.pixels(), [](Pixel pixel) { return pixel.a > 0; }));
    world().log().Info("alphaCount: {}", count);

    // An existing count is kept: 8000 pixels at first and 2000 later give 0.25. A reference of
    // zero gives 1 and avoids the division.
    int reference = m_opaqueCounts.try_emplace(key, count).first->second;
    return reference == 0 ? 1 : static_cast<float>(count) / static_cast<float>(reference);
}

}  // namespace quillabo
