// How drawn colours combine with what is already there.
#pragma once

namespace quillabo {

/// The numbers are those of the material properties "_BlendSrc" and "_BlendDst".
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

/// Textures are premultiplied as they are uploaded, so the source factor only says something about vertex colours:
/// under `One` they are taken to be premultiplied already, under any other factor the engine premultiplies them.
struct Blend {
    BlendFactor source = BlendFactor::SrcAlpha;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const Blend&) const = default;
};

}  // namespace quillabo
