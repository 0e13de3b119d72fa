// A whole texture on the canvas, such as a snapshot or a loaded file. Until it has one, it draws nothing.
#pragma once

#include "engine/canvas/graphic.h"

namespace quillabo {

class Texture;

class RawImage : public Graphic {
public:
    static void Describe(Description& d);

    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void setTexture(std::shared_ptr<Texture> texture);
    void SetNativeSize();

private:
    void Draw(Batcher& batcher, const Brush& brush) override;

    std::shared_ptr<Texture> m_texture;
};

}  // namespace quillabo
