// The displays of a rig on a canvas, in its pixels: the quad UIFrame and the skinned UIMesh.
#pragma once

#include "core/bone2d/mesh_display.h"
#include "core/bone2d/quad_display.h"
#include "engine/canvas/graphic.h"
#include "engine/render/batcher.h"

namespace quillabo::Bone2D {

template <class Form>
class OnCanvas : public Graphic, public Form {
public:
    static void Describe(Description& d) {
        Form::template DescribeOn<OnCanvas>(d);
        Graphic::Describe(d);
    }

    OnCanvas() : Form(1) {}

    /// Lays its rectangle, which is what the pointer hits, around the mesh.
    void FitRectangle() {
        Rect bounds = Form::mesh().bounds();
        if (bounds.width > 0 && bounds.height > 0)
            rectTransform().SetNaturalShape(bounds.size(), -bounds.min() / bounds.size());
    }

private:
    void OnEnable() override { FitRectangle(); }
    void Draw(Batcher& batcher, const Brush& brush) override { Form::Draw(batcher, brush); }
    Object& host() const override { return object(); }
    void UseMaterial(std::shared_ptr<Material> shared) override { material = std::move(shared); }
};

class UIFrame : public OnCanvas<QuadDisplay> {};
class UIMesh : public OnCanvas<MeshDisplay> {};

}  // namespace quillabo::Bone2D
