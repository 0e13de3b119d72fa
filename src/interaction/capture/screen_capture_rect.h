// Photographs chosen objects: puts them on the layer ScreenShot for a moment, has a camera that sees only that layer
// draw them, and cuts a region out of the result. For a transparent ground the camera must not clear its background.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "interaction/painter/render_texture_painter.h"

namespace quillabo {

class ScreenCaptureRect : public Component {
public:
    static void Describe(Description& d);

    /// The region lies around this object: shifted by screen pixels, and sized in hundreds of them.
    Vec2 captureOffset{0}, captureSize{0.5f};
    /// Instead, while this is active: from its first child at the top left to its second at the bottom right.
    Ref<Object> m_camereZone;
    Ref<Camera> renderCamera;
    /// The objects to begin with.
    std::vector<Ref<Object>> captureList;

    /// These get every picture.
    Ref<RenderTexturePainter> outPutPainter;
    Ref<SpriteRenderer> outPutSprite;
    /// These get the first one, and the first after each `ClearAllCaptureTarget`.
    std::vector<Ref<RenderTexturePainter>> outPutPainters;
    std::vector<Ref<SpriteRenderer>> outPutSprites;

    void AddCaptureTarget(Ref<Object> target) { captureList.push_back(target); }
    void ClearAllCaptureTarget();

    /// None if there are no objects. Their descendants end up on the same layer as they are.
    std::shared_ptr<Texture> Capture();
    /// A region of the screen as it looks now.
    std::shared_ptr<Texture> Capture(const Rect& region) const;

    /// The share of opaque pixels that is left of the first capture under that key.
    float CaculateTransparentPercent(const std::string& key);
    void ClearTransparentPercent(const std::string& key) { m_opaqueCounts.erase(key); }
    void ClearAllTransparentPercent() { m_opaqueCounts.clear(); }

    /// A region of what the camera draws into a transparent target of that size.
    static std::shared_ptr<Texture> CaptureCamera(Camera& camera, const Rect& region, Vec2 targetSize);
    static void setLayer(Object& parent, Layer layer);

private:
    Rect Region() const;
    void Deliver(const std::shared_ptr<Texture>& picture);
    void FitToScreen(Ref<Object> receiver);

    bool scaleOnce = false;
    std::vector<Ref<Object>> m_fitted;
    std::map<std::string, int> m_opaqueCounts;
};

}  // namespace quillabo
