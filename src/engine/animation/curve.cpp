/*
 * Parses the text form of keyframes and evaluates it at a moment. Parse and ParseNames split the
 * text at its commas and read each key's time, manner and value; SpreadUntimed then gives a time
 * to the keys that have none, which leaves them in order. At depends on that order for its binary
 * search, and blends the two keys around the moment in the manner of the later one.
 */
#include "engine/animation/curve.h"

namespace quillabo {
namespace {

// Cannot be mistaken for a written time, as TakeTime refuses negative ones.
constexpr float untimed = -1;

/// False if the word is not a manner.
bool ReadManner(std::string_view word, Curve::Key& key) {
    // The index of the name becomes the enum value, so the names must stand in the enum's order.
    if (auto ease = std::ranges::find(enumNames<Ease>, word); ease != enumNames<Ease>.end()) {
        key.manner = Curve::Manner::Eased;
        key.ease = Ease(ease - enumNames<Ease>.begin());
    } else if (word == "Step" || word == "Smooth") {
        key.manner = word == "Step" ? Curve::Manner::Step : Curve::Manner::Smooth;
    } else {
        return false;
    }
    return true;
}

/// Returns how many numbers the words stand for.
int ReadValue(std::span<const std::string_view> words, Curve::Key& key) {
    if (words.empty() || words.size() > 4) throw Error("a key needs one to four numbers");
    if (words.size() == 1 && words[0].starts_with('#')) {
        Color color = ParseColor(words[0]);
        key.value = {color.r, color.g, color.b, color.a};
        return 4;
    }
    if (words.size() == 1 && (words[0] == "true" || words[0] == "false")) {
        // Rebuilds the key with its time alone, so that a manner set for the whole curve gives way
        // to Step.
        key = {.time = key.time, .value = Vec4(words[0] == "true"), .manner = Curve::Manner::Step};
        return 1;
    }
    // The first number fills all four parts and later ones replace theirs: "1 2" is stored as 1 2
    // 1 1.
    key.value = Vec4(ParseFloat(words[0]));
    for (size_t i = 1; i < words.size(); ++i) key.value[static_cast<int>(i)] = ParseFloat(words[i]);
    return static_cast<int>(words.size());
}

// Cuts the time off the front of the text: "0.1: 1.2 0.8" returns 0.1 and leaves "1.2 0.8".
// Without a colon the text stays as it is.
float TakeTime(std::string_view& text) {
    size_t colon = text.find(':');
    if (colon == text.npos) return untimed;
    float time = ParseFloat(Trim(text.substr(0, colon)));
    if (time < 0) throw Error("a key's time cannot be negative");
    text = Trim(text.substr(colon + 1));
    return time;
}

void SpreadUntimed(std::vector<Curve::Key>& keys, float length) {
    if (keys.empty()) throw Error("a curve needs a key");
    // With both ends timed, each gap has a timed key on either side. Three bare keys over a length
    // of 2 land on 0, 1 and 2. A lone key is given 0 here, and so does not move to the end.
    if (keys.front().time == untimed) keys.front().time = 0;
    if (keys.back().time == untimed) keys.back().time = length;
    for (size_t from = 0, to = 1; to < keys.size(); ++to) {
        if (keys[to].time == untimed) continue;
        if (keys[to].time < keys[from].time) throw Error("the keys are not in order of time");
        for (size_t i = from + 1; i < to; ++i)
            keys[i].time = Lerp(keys[from].time, keys[to].time, float(i - from) / float(to - from));
        from = to;
    }
}

}  // namespace

Curve::Curve(std::vector<Key> keys, int width) : m_keys(std::move(keys)), m_width(width) {}

Curve Curve::Parse(std::string_view text, float length) {
    Key usual;
    text = Trim(text);
    if (size_t space = text.find(' '); space != text.npos && ReadManner(text.substr(0, space), usual))
        text.remove_prefix(space);

    Curve curve;
    for (std::string_view item : Split(text, ',')) {
        Key& key = curve.m_keys.emplace_back(usual);
        key.time = TakeTime(item);
        auto words = Words(item);
        if (!words.empty() && ReadManner(words.back(), key)) words.pop_back();
        int width = ReadValue(words, key);
        // A key of one number may stand among wider ones, since it fills every part.
        if (width > 1 && curve.m_width > 1 && width != curve.m_width) throw Error("the keys differ in size");
        curve.m_width = std::max(curve.m_width, width);
    }
    SpreadUntimed(curve.m_keys, length);
    return curve;
}

Curve Curve::ParseNames(std::string_view text, float length, std::vector<std::string>& names) {
    Curve curve;
    for (std::string_view item : Split(text, ',')) {
        float time = TakeTime(item);
        // A known word keeps its index and a new one is appended, so curves parsed with the same
        // list share their numbering.
        auto index = std::ranges::find(names, item) - names.begin();
        if (index == std::ssize(names)) names.emplace_back(item);
        curve.m_keys.push_back({.time = time, .value = Vec4(static_cast<float>(index)), .manner = Manner::Step});
    }
    SpreadUntimed(curve.m_keys, length);
    return curve;
}

Vec4 Curve::At(float time) const {
    if (empty()) return Vec4(0);
    // Finds the first key after `time`. At exactly a key's time that key is already `from`, so a
    // step shows at its own moment. Of two keys at the same time the later one counts, and the
    // span below is never 0.
    size_t next = std::ranges::upper_bound(m_keys, time, {}, &Key::time) - m_keys.begin();
    if (next == 0) return m_keys.front().value;
    if (next == m_keys.size()) return m_keys.back().value;

    const Key &from = m_keys[next - 1], &to = m_keys[next];
    float span = to.time - from.time, t = (time - from.time) / span;
    if (to.manner == Manner::Step) return from.value;
    if (to.manner == Manner::Eased) return Lerp(from.value, to.value, Evaluate(to.ease, t));
    // Added to the ease between the values, this makes a cubic Hermite curve with the slopes of
    // both keys. It is 0 at t = 0 and t = 1, so the curve meets its keys.
    Vec4 bend = (Slope(next - 1) * (1 - t) - Slope(next) * t) * (span * t * (1 - t));
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

Color Curve::ColorAt(float time) const {
    Vec4 value = At(time);
    // Without this test a single number such as 0.5 would also set the alpha, as it fills all four
    // parts.
    return {value.r, value.g, value.b, m_width == 4 ? value.a : 1};
}

// The harmonic mean of the slopes on either side, which never carries the curve past a key.
Vec4 Curve::Slope(size_t index) const {
    Vec4 slope(0);
    if (index == 0 || index + 1 == m_keys.size()) return slope;
    const Key &before = m_keys[index - 1], &key = m_keys[index], &after = m_keys[index + 1];
    Vec4 in = key.value - before.value, out = after.value - key.value;
    // With keys 0, 1 and 4 a second apart, the slopes 1 and 3 give 2 / (1 + 1/3) = 1.5. Where the
    // curve turns or one side is flat the product is not positive; the slope stays 0 and nothing
    // is divided by 0.
    for (int i = 0; i < 4; ++i)
        if (in[i] * out[i] > 0) slope[i] = 2 / ((key.time - before.time) / in[i] + (after.time - key.time) / out[i]);
    return slope;
}

}  // namespace quillabo
