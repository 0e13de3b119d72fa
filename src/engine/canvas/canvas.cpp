/*
 * Fits a root canvas to its camera, and draws and hit-tests the objects below it. Submit and
 * Raycast both ask IsDrawnByItself first, then walk the tree with GoesWithParent choosing the same
 * children. Drawing goes from first child to last and hit-testing from last to first, so what is
 * painted on top is hit first. A nested canvas that overrides sorting is left out of the outer
 * walk and starts its own.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/mask.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

// Looks only at the component's own switch; whether the object is active is left to
// GoesWithParent.
template <class T>
T* Enabled(const Object& object) {
    T* component = object.Get<T>().get();
    return component && component->enabled() ? component : nullptr;
}

/// Whether a child is drawn and hit along with its parent.
bool GoesWithParent(const Object& child) {
    if (!child.activeSelf()) return false;
    auto canvas = child.Get<Canvas>();
    // A disabled nested canvas takes its whole branch out of the walk.
    return !canvas || (canvas->enabled() && !canvas->overrideSorting);
}

float OwnAlpha(const Object& object) {
    auto* group = Enabled<CanvasGroup>(object);
    return group ? Clamp01(group->alpha) : 1;
}

void PaintGraphics(const Object& object, Batcher& batcher, float alpha) {
    object.ForEach<Graphic>([&](Graphic& graphic) {
        if (graphic.enabled()) graphic.Guard([&] { graphic.Paint(batcher, alpha); });
    });
}

// Alpha multiplies on the way down: a group at 0.5 inside another at 0.5 draws at 0.25. The early
// return comes before a mask is pushed, so pushes and pops stay paired.
void PaintTree(const Object& object, Batcher& batcher, float alpha) {
    alpha *= OwnAlpha(object);
    if (alpha == 0) return;

    auto* mask = Enabled<Mask>(object);
    // Painted before the mask is pushed, so a mask does not cut its own graphics.
    if (!mask || mask->showMaskGraphic) PaintGraphics(object, batcher, alpha);
    if (mask) {
        Rect window = object.Require<RectTransform>()->worldBounds();
        // The shape is painted at alpha 1, so a fading group does not weaken the mask itself, and
        // it is painted even when showMaskGraphic is off. A mask that is not shaped clips to its
        // bounds.
        mask->shaped ? batcher.PushMask(window, [&] { PaintGraphics(object, batcher, 1); }) : batcher.PushClip(window);
    }
    for (const Object& child : object.children())
        if (GoesWithParent(child)) PaintTree(child, batcher, alpha);
    if (mask) batcher.PopClip();
}

Ref<Object> TopmostHit(const Object& object, Vec2 screenPoint, Vec2 worldPoint) {
    bool hit = false;
    for (Component& component : object.components()) {
        if (!component.enabled()) continue;
        auto* filter = dynamic_cast<ICanvasRaycastFilter*>(&component);
        // A refusing filter rules out the whole branch, children included, even if a graphic
        // earlier in the list was hit.
        if (filter && !filter->IsRaycastLocationValid(screenPoint)) return nullptr;
        auto* graphic = dynamic_cast<Graphic*>(&component);
        hit |= graphic && graphic->raycastTarget && graphic->rectTransform().ContainsWorldPoint(worldPoint);
    }
    // Children are drawn after their parent and later siblings over earlier ones, so the search
    // runs backwards and the object's own hit counts only when no child has one.
    for (int i = object.childCount() - 1; i >= 0; --i) {
        const Object& child = *object.Child(i);
        if (!GoesWithParent(child)) continue;
        if (auto above = TopmostHit(child, screenPoint, worldPoint)) return above;
    }
    return hit ? &object : nullptr;
}

}  // namespace

QUILLABO_COMPONENT(Canvas);

void Canvas::Describe(Description& d) {
    Renderer::Describe(d);
    // FitToCamera and the screen conversions require a scaler.
    d.prepare = [](Object& object) { object.GetOrAdd<CanvasScaler>(); };
    d.Property("worldCamera", &Canvas::boundCamera, &Canvas::setWorldCamera);
    d.Field("planeDistance", &Canvas::planeDistance);
    d.Field("overrideSorting", &Canvas::overrideSorting);
}

Ref<Camera> Canvas::worldCamera() const {
    return m_camera ? m_camera : Camera::Main(world());
}

void Canvas::setWorldCamera(Ref<Camera> camera) {
    m_camera = camera;
    // A canvas that is not active yet is fitted by OnEnable instead.
    if (activeAndEnabled()) FitToCamera();
}

// Climbs to the top without stopping at the first canvas, so the last one found is the outermost.
Ref<Canvas> Canvas::RootOf(const Object& element) {
    Ref<Canvas> outermost;
    for (const Object* object = &element; object; object = object->holder())
        if (auto canvas = object->Get<Canvas>()) outermost = canvas;
    return outermost;
}

Vec2 Canvas::ScreenToWorld(const Object& element, Vec2 screenPoint) {
    Ref<Canvas> root = RootOf(element);
    if (!root) return Camera::Main(element.world())->ScreenToWorld(screenPoint);
    // The canvas origin stands for the middle of the screen. On a 1920 by 1080 screen with a scale
    // factor of 2, the point (1160, 540) is 200 pixels right of the middle, so 100 reference
    // pixels.
    Vec2 fromCenter = screenPoint - element.world().screenSize() / 2.0f;
    return root->object().ToWorld({fromCenter / root->Require<CanvasScaler>()->scaleFactor(), 0});
}

// Undoes ScreenToWorld step by step, so the two must change together.
Vec2 Canvas::WorldToScreen(const Object& element, Vec2 worldPoint) {
    Ref<Canvas> root = RootOf(element);
    if (!root) return Camera::Main(element.world())->WorldToScreen(worldPoint);
    Vec2 fromCenter = root->object().ToLocal({worldPoint, 0});
    return element.world().screenSize() / 2.0f + fromCenter * root->Require<CanvasScaler>()->scaleFactor();
}

void Canvas::OnEnable() {
    world().Get<Canvases>().Add(*this);
    world().Get<EventSystem>();
    FitToCamera();
}

void Canvas::OnApplicationFocus(bool focused) {
    if (!focused) world().Get<EventSystem>().CancelClicks();
}

void Canvas::FitToCamera() {
    // A nested canvas keeps the place and size its own rectangle gives it.
    if (!isRootCanvas()) return;
    Vec2 size = world().screenSize() / Require<CanvasScaler>()->scaleFactor();
    Require<RectTransform>()->SetNaturalShape(size);

    Ref<Camera> camera = worldCamera();
    Vec3 place = camera ? camera->object().ToWorld({0, 0, planeDistance}) : Vec3(0);
    // World units to the reference pixel: a view 10.8 units high over a canvas 1080 high gives
    // 0.01. Without a camera the usual scale is used.
    Vec3 scale(camera ? camera->viewSize().y / size.y : 1 / pixelsPerUnit);
    if (Ref<Object> parent = object().parent()) {
        Vec3 above = parent->lossyScale();
        // Place and scale are world values that must be turned into the parent's terms. A parent
        // flattened to zero on some axis would mean dividing by zero, so the canvas stays where it
        // was.
        if (above.x * above.y * above.z == 0) return;
        place = parent->ToLocal(place);
        scale /= above;
    }
    // Setting what is already so would still have every element work out its matrix again.
    if (place != object().localPosition()) object().setLocalPosition(place);
    if (scale != object().localScale()) object().setLocalScale(scale);
}

bool Canvas::IsDrawnByItself() const {
    Ref<Canvas> root = RootOf(object());
    // Even a canvas that overrides sorting depends on its root, which must be enabled and no
    // farther away than sightRange.
    return (root.get() == this || overrideSorting) && root->enabled() && root->planeDistance <= sightRange;
}

void Canvas::Submit(Batcher& batcher) {
    if (!IsDrawnByItself()) return;
    float alpha = 1;
    // PaintTree applies only the groups from this object down, so the fading of those above is
    // gathered here. Without this, a canvas that overrides sorting would ignore the groups around
    // it.
    for (Ref<Object> above = object().parent(); above; above = above->parent()) alpha *= OwnAlpha(*above);
    PaintTree(object(), batcher, alpha);
}

Ref<Object> Canvas::Raycast(Vec2 screenPoint) const {
    return IsDrawnByItself() ? TopmostHit(object(), screenPoint, ScreenToWorld(object(), screenPoint)) : nullptr;
}

}  // namespace quillabo
