/*
 * Loads sound files and finds their length without decoding them. `Load` reads the bytes through
 * `Content`, and the constructor steps from Ogg page to Ogg page until the last one, whose sample
 * count, which is per channel, gives the length. Scene files come in through `Parse`, which turns
 * a missing file into an error.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

// Where things are in an Ogg page, and in the Vorbis header that fills the first one.
constexpr size_t flagsAt = 5, samplesSoFarAt = 6, segmentCountAt = 26, segmentSizesAt = 27;
constexpr size_t codecAt = 28, channelsAt = 39, sampleRateAt = 40;
constexpr uint64_t lastPageFlag = 4;

// The highest byte is taken first: the bytes 44 AC 00 00 in hex become 0xAC44, which is 44100.
uint64_t LittleEndian(std::string_view bytes, size_t at, size_t size = 1) {
    if (at + size > bytes.size()) throw Error("it is cut short");
    uint64_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[at + size]);
    return value;
}

// Walking the pages costs far less than setting up a decoder.
float MeasureSeconds(std::string_view file) {
    // Both reads come first because they throw on a file under 44 bytes, which keeps the `substr`
    // below within its range.
    uint64_t channels = LittleEndian(file, channelsAt), rate = LittleEndian(file, sampleRateAt, 4);
    if (!file.substr(codecAt).starts_with("\x01vorbis") || rate == 0 || channels < 1 || channels > 2)
        throw Error("it is not mono or stereo Ogg Vorbis");
    // Each round drops a whole page. A file that ends without a last page runs out of bytes, and
    // `LittleEndian` throws.
    for (std::string_view page = file;;) {
        size_t segments = LittleEndian(page, segmentCountAt), size = segmentSizesAt + segments;
        // Two segments of 255 and 45 bytes make a page of 27 + 2 + 300 = 329 bytes.
        for (size_t i = 0; i < segments; ++i) size += LittleEndian(page, segmentSizesAt + i);
        if (!page.starts_with("OggS") || size > page.size()) throw Error("it has a broken page");
        if (LittleEndian(page, flagsAt) & lastPageFlag)
            return static_cast<float>(LittleEndian(page, samplesSoFarAt, 8)) / static_cast<float>(rate);
        page.remove_prefix(size);
    }
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(World& world, std::string_view path) {
    auto& content = world.Get<Content>();
    std::string file = fmt::format("sound/{}.ogg", path);
    if (!content.Exists(file)) return nullptr;
    return content.Cached<const AudioClip>(
        path, [&] { return std::make_shared<const AudioClip>(std::string(path), content.Read(file)); });
}

AudioClip::AudioClip(std::string path, std::string bytes) : m_name(std::move(path)), m_bytes(std::move(bytes)) {
    try {
        m_length = MeasureSeconds(m_bytes);
    } catch (const Error& error) {
        throw Error("cannot play sound/{}.ogg: {}", m_name, error.what());
    }
}

std::shared_ptr<const AudioClip> Value<std::shared_ptr<const AudioClip>>::Parse(std::string_view path,
                                                                                const ReadContext& context) {
    auto clip = AudioClip::Load(context.world, path);
    if (!clip && !path.empty()) throw Error("there is no sound {}", path);
    return clip;
}

}  // namespace quillabo
