// An orthographic view along z. An enabled camera draws in every drawn frame; a disabled one only when told to.
// It sees everything on its layers, whatever the depth.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace quillabo {

class RenderTexture;

/// The part of the screen that is visible on every device, in design pixels.
inline constexpr Vec2 designScreen{768, 1136};

class Camera : public Component {
public:
    static void Describe(Description& d);

    /// The enabled camera tagged "MainCamera", else the first that was enabled and has no target; null if none.
    static Ref<Camera> Main(World& world);

    LayerMask cullingMask = LayerMask::All();
    bool clearsBackground = true;
    Color backgroundColor = Color::black;
    /// Cameras draw from the lowest depth to the highest.
    int depth = 0;
    /// None: the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    /// Half the view's height in world units. Until it is set, the least that shows all of the design screen.
    float orthographicSize() const;
    void setOrthographicSize(float size) { fixedSize = size; }

    /// Of its target texture, or of the screen.
    Vec2 pixelSize() const;
    Vec2 viewSize() const;
    /// What it sees of the world, if it is not turned.
    Rect viewRect() const { return Rect::Around(position(), viewSize()); }

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Mat4 worldToClip() const;

    /// Draws now, enabled or not. The view is as wide as the target's shape makes it.
    void Render(const std::shared_ptr<RenderTexture>& target);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fixedSize = 0;
};

}  // namespace quillabo
