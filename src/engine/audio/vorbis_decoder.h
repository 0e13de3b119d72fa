// Turns a clip into 16-bit samples, a piece at a time. What cannot be decoded reads as the clip's end.
#pragma once

#include <span>

#include "engine/audio/audio_clip.h"

struct OggVorbis_File;

namespace quillabo {

class VorbisDecoder {
public:
    explicit VorbisDecoder(std::shared_ptr<const AudioClip> clip);
    ~VorbisDecoder();

    int channels() const { return m_channels; }
    int rate() const { return m_rate; }

    void Seek(double seconds);
    /// Returns how many samples it gave: fewer than asked for only at the end. Channels are interleaved.
    size_t Read(std::span<int16_t> samples);

private:
    static size_t ReadBytes(void* to, size_t size, size_t count, void* self);
    static int SeekBytes(void* self, int64_t offset, int whence);
    static long TellBytes(void* self);

    std::shared_ptr<const AudioClip> clip;
    size_t cursor = 0;
    std::unique_ptr<OggVorbis_File> file;
    int m_channels = 1, m_rate = 1;
};

}  // namespace quillabo
