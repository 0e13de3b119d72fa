// What all displays of a rig share: a frame, and a mesh made from it. A display component joins a shape (QuadDisplay,
// MeshDisplay) to a place to draw it (InWorld, OnCanvas).
#pragma once

#include "core/bone2d/texture_frames.h"
#include "engine/render/mesh.h"
#include "engine/scene/description.h"

namespace quillabo {
class Batcher;
struct Brush;
}  // namespace quillabo

namespace quillabo::Bone2D {

class Display {
public:
    /// From 0 to 1; at 1 the colour is tripled, alpha and all.
    float brightness = 0;
    /// The material expects colours with their alpha multiplied in.
    bool preMultiplyAlpha = false;

    const FramePtr& frame() const { return m_Frame; }
    /// None keeps the frame that it has.
    void setFrame(FramePtr frame);
    /// What its vertices are drawn with, given its own colour.
    Color VertexColor(Color color) const;

    /// As it is now, in its object's space. It is only worked out when asked for, so what is not seen costs nothing.
    const Mesh& mesh();

protected:
    explicit Display(float unitsPerPixel) : unitsPerPixel(unitsPerPixel) {}
    ~Display() = default;

    /// A description wants members of the component itself, not of a base that is no entity.
    template <class Host, class Base, class T>
    static constexpr T Host::* On(T Base::* member) {
        return member;
    }

    template <class Host>
    static void DescribeOn(Description& d) {
        d.Property("frame", On<Host>(&Display::frame), On<Host>(&Display::setFrame));
        d.Field("brightness", On<Host>(&Display::brightness));
    }

    void Draw(Batcher& batcher, Brush brush);

    virtual Object& host() const = 0;

    const float unitsPerPixel;

private:
    virtual void UseMaterial(std::shared_ptr<Material> material) = 0;
    /// There is a frame.
    virtual void Shape(Mesh& mesh) = 0;

    FramePtr m_Frame;
    Mesh m_mesh;
};

}  // namespace quillabo::Bone2D
