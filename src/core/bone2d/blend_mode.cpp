/*
 * Turns a word into a blend mode, and a mode into the source and destination factors it is drawn
 * with. The factors also depend on whether colours arrive with their alpha multiplied in.
 */
#include "core/bone2d/blend_mode.h"

namespace quillabo::Bone2D {

BlendMode BlendModeNamed(std::string_view name) {
    if (name == "add" || name == "additive") return BlendMode::Add;
    if (name == "erase") return BlendMode::Erase;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "screen") return BlendMode::Screen;
    if (name == "mask") return BlendMode::Mask;
    if (name == "below") return BlendMode::Below;
    return name == "none" ? BlendMode::None : BlendMode::Normal;
}

Blend BlendFactors(BlendMode mode, bool premultiplied) {
    using enum BlendFactor;
    switch (mode) {
        // Premultiplied colours already carry their alpha, and SrcAlpha would apply it twice:
        // white at alpha 0.5 arrives as 0.5 and would add only 0.25.
        case BlendMode::Normal: return {premultiplied ? One : SrcAlpha, OneMinusSrcAlpha};
        case BlendMode::Add: return premultiplied ? Blend{One, One} : Blend{SrcAlpha, DstAlpha};
        case BlendMode::Erase: return {Zero, OneMinusSrcAlpha};
        case BlendMode::Multiply: return {DstColor, OneMinusSrcAlpha};
        case BlendMode::Screen: return premultiplied ? Blend{One, OneMinusSrcColor} : Blend{SrcAlpha, One};
        // The picture's own colour adds nothing: its alpha scales what lies behind, so alpha 0
        // wipes it out.
        case BlendMode::Mask: return {Zero, SrcAlpha};
        case BlendMode::Below: return {OneMinusDstAlpha, DstAlpha};
        case BlendMode::None: return {One, Zero};
    }
    return {};
}

}  // namespace quillabo::Bone2D
