// Keyframes of one to four numbers, in the text form that clips, rigs, skeletons and particles share:
//
//     0, 0.2, 0                          spread evenly over the length
//     0: 1 1, 0.1: 1.2 0.8, 1 1 OutBack  a time before a key; after it, how it is reached
//     Step #ffd84d, #ff6fb8              a manner before the first key holds for all of them
#pragma once

#include <span>

#include "engine/scene/value.h"
#include "engine/tween/ease.h"

namespace quillabo {

class Curve {
public:
    /// Smooth flows through a key, and comes to rest at the ends and wherever the curve turns round.
    enum class Manner { Smooth, Step, Eased };

    struct Key {
        float time = 0;
        Vec4 value{0};
        Manner manner = Manner::Smooth;
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys, int width = 1);
    /// A last key without a time stands at `length`. "true" and "false" are 1 and 0, and are stepped.
    static Curve Parse(std::string_view text, float length = 1);
    /// For keys that are words, such as "open, 2: closed". The value is the word's place in `names`, stepped.
    static Curve ParseNames(std::string_view text, float length, std::vector<std::string>& names);

    /// Holds its first value before the first key and its last after the last. A single number fills all four parts.
    Vec4 At(float time) const;
    float NumberAt(float time) const { return At(time).x; }
    Color ColorAt(float time) const;

    bool empty() const { return m_keys.empty(); }
    /// How many numbers its keys have.
    int width() const { return m_width; }
    std::span<const Key> keys() const { return m_keys; }

private:
    Vec4 Slope(size_t key) const;

    std::vector<Key> m_keys;
    int m_width = 1;
};

template <>
struct Value<Curve> {
    static Curve Parse(std::string_view text, const ReadContext&) { return Curve::Parse(text); }
};

}  // namespace quillabo
