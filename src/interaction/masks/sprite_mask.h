// Windows through which sprites are seen. A mask works out where its window lies in the world and tells the materials
// that it lists; their shader ("window" or "shaped-window") hides the rest.
#pragma once

#include "engine/render/material.h"
#include "engine/render/render_assets.h"
#include "engine/scene/component.h"

namespace quillabo {

class WindowMask : public Component {
public:
    static void Describe(Description& d);

    /// The window, in the object's space.
    Rect maskSize{0, 0, 1, 1};
    std::vector<std::shared_ptr<Material>> maskMaterials;

protected:
    /// Two opposite corners in the world. Turning the object moves them, but the window stays upright.
    Vec4 Corners(const Rect& local) const;
    void Send(PropertyId property, Vec4 value) const;
};

class SpriteMask : public WindowMask {
public:
    static void Describe(Description& d);

    /// Otherwise the window is sent at the start and by `UpdateClip` only.
    bool updateAlways = true;

    void UpdateClip() { Send("_MaskClip", Corners(maskSize)); }

private:
    void Start() override { UpdateClip(); }
    void LateUpdate() override;
};

/// Within its window, sprites also take the shape of a picture.
class SpriteTextureRectMask : public WindowMask {
public:
    static void Describe(Description& d);

    /// Where the picture lies, in the object's space.
    Rect textureSize{0, 0, 1, 1};
    /// Send that as origin and size, ignoring rotation, instead of as two corners.
    bool isTextureMask = false;
    std::shared_ptr<Texture> maskTexture;

    void Clip();

private:
    void Start() override { Clip(); }
    void LateUpdate() override { Clip(); }
};

}  // namespace quillabo
