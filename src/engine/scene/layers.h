// Layers sort objects into groups that cameras and physics queries can pick by a mask.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace quillabo {

// The order matters: each enumerator's position is the bit it takes in a `LayerMask`.
enum class Layer { Default, UI, SpriteDrag, HandleTarget, HiddenTouch, Touch, Zone, Physics, ScreenShot };

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(Bit(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits |= Bit(layer);
    }

    // The complement of an empty mask sets all 32 bits, including those no layer uses yet, so a
    // newly added layer is contained too.
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(Layer layer) const { return (bits & Bit(layer)) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator~() const { return FromBits(~bits); }
    bool operator==(const LayerMask&) const = default;

private:
    // Default is 0 and gives 1, Touch is 5 and gives 32. With 32 bits to shift into, an
    // enumerator's value must stay below 32.
    static constexpr uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    uint32_t bits = 0;
};

}  // namespace quillabo
