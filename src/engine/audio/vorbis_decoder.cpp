/*
 * Decodes Vorbis straight from a clip's bytes in memory. The library pulls its input through the
 * three static callbacks, which treat the bytes as a file with `cursor` as its position, while
 * `Seek` and `Read` work on the decoded samples.
 */
#include "engine/audio/vorbis_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <bit>
#include <vorbis/vorbisfile.h>

namespace quillabo {

VorbisDecoder::VorbisDecoder(std::shared_ptr<const AudioClip> clip)
    : clip(std::move(clip)), file(std::make_unique<OggVorbis_File>()) {
    // The callbacks get `this` and run during this very call, so the clip and the cursor have to
    // be set up before it. There is no close callback, because the bytes belong to the clip.
    if (ov_open_callbacks(this, file.get(), nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0) {
        // With a null `file`, `Read` gives no samples and `Seek` does nothing.
        file.reset();
        return;
    }
    const vorbis_info& info = *ov_info(file.get(), 0);
    m_channels = info.channels;
    m_rate = static_cast<int>(info.rate);
}

VorbisDecoder::~VorbisDecoder() {
    if (file) ov_clear(file.get());
}

void VorbisDecoder::Seek(double seconds) {
    if (file) ov_pcm_seek(file.get(), std::llround(seconds * m_rate));
}

size_t VorbisDecoder::Read(std::span<int16_t> samples) {
    constexpr bool bigEndian = std::endian::native == std::endian::big, isSigned = true;
    size_t filled = 0;
    // `ov_read` may give less than it is asked for, so it is called until the span is full. It
    // returns 0 at the end and a negative number on an error.
    while (file && filled < samples.size()) {
        auto rest = samples.subspan(filled);
        long bytes = ov_read(file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                             bigEndian, sizeof(int16_t), isSigned, nullptr);
        if (bytes <= 0) break;
        filled += static_cast<size_t>(bytes) / sizeof(int16_t);
    }
    return filled;
}

size_t VorbisDecoder::ReadBytes(void* to, size_t size, size_t count, void* self) {
    auto& decoder = *static_cast<VorbisDecoder*>(self);
    size_t copied = decoder.clip->bytes().copy(static_cast<char*>(to), size * count, decoder.cursor);
    decoder.cursor += copied;
    return copied / size;
}

int VorbisDecoder::SeekBytes(void* self, int64_t offset, int whence) {
    auto& decoder = *static_cast<VorbisDecoder*>(self);
    size_t size = decoder.clip->bytes().size();
    // A negative offset wraps round: 100 - 20 gives 80, but 10 - 20 becomes a huge number, so the
    // one check below refuses places before the start as well as past the end. `ReadBytes` relies
    // on this, since `copy` throws for a place past the end.
    size_t place = (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder.cursor : size) + offset;
    if (place > size) return -1;
    decoder.cursor = place;
    return 0;
}

long VorbisDecoder::TellBytes(void* self) {
    return static_cast<long>(static_cast<VorbisDecoder*>(self)->cursor);
}

}  // namespace quillabo
