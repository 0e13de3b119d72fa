// The root of an interface. It lies in the world in front of a camera and fills its view, in reference pixels: at the
// usual camera its scale is 0.01, so a hint can be put at a prop's world position. It draws the graphics below it in
// hierarchy order. A canvas inside another is a plain part of that one, unless it overrides the sorting.
#pragma once

#include "engine/render/renderer.h"

namespace quillabo {

class Camera;
class Graphic;

class Canvas final : public Renderer {
public:
    /// Farther from its camera than this, a canvas is neither seen nor hit.
    static constexpr float sightRange = 1000;

    Canvas() { sortingLayer = SortingLayer::UI; }
    static void Describe(Description& d);

    float planeDistance = 10;
    bool overrideSorting = false;

    /// The main camera, unless it is bound to one that still exists. Without any, the canvas lies at the origin.
    Ref<Camera> worldCamera() const;
    void setWorldCamera(Ref<Camera> camera);
    bool isRootCanvas() const { return RootOf(object()).get() == this; }

    /// The outermost canvas on or above an object, or null.
    static Ref<Canvas> RootOf(const Object& element);
    /// Between the screen and the world, as that element's canvas sees it; outside any, as the main camera does.
    static Vec2 ScreenToWorld(const Object& element, Vec2 screenPoint);
    static Vec2 WorldToScreen(const Object& element, Vec2 worldPoint);

    void Submit(Batcher& batcher) override;

private:
    friend class Canvases;

    void OnEnable() override;
    /// Again, since the camera may have been set up after this woke.
    void Start() override { FitToCamera(); }
    void OnApplicationFocus(bool focused) override;

    Ref<Camera> boundCamera() const { return m_camera; }
    void FitToCamera();
    bool IsDrawnByItself() const;
    Ref<Object> Raycast(Vec2 screenPoint) const;

    Ref<Camera> m_camera;
};

}  // namespace quillabo
