/*
 * Turns PNG, JPEG and Zstandard-packed pages into bitmaps, and bitmaps into PNG or JPEG bytes. The
 * first bytes choose the reader: a PNG signature picks PngReader, and everything else goes to
 * JpegReader, which refuses what does not start like a JPEG. Bitmaps hold their bottom row first
 * while both picture formats start at the top, so those paths flip the rows; pages are already in
 * bitmap order. Failures inside libpng, libjpeg and Zstandard come out as Error.
 */
#include "engine/render/picture_file.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <png.h>
#include <zstd.h>
// Needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/assets/content.h"
#include "engine/base/error.h"

namespace quillabo {
namespace {

bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

// Tests the header's unsigned sizes before they are narrowed to int or used to allocate pixels.
PixelRect CheckedArea(unsigned width, unsigned height, std::string_view name) {
    if (width > Bitmap::maxSide || height > Bitmap::maxSide)
        throw Error("{}: {} x {} pixels is too large", name, width, height);
    return {0, 0, static_cast<int>(width), static_cast<int>(height)};
}

/// A negative stride tells libpng that the bottom row comes first.
int BottomUpStride(const Bitmap& bitmap) {
    // libpng counts a stride in components, one byte each in this format: a bitmap 10 pixels wide
    // gives -40.
    return -4 * bitmap.width();
}

// The constructor reads only the header, so area() costs no decoding. Decode finishes that same
// read, after which libpng has released its state, so it works once per reader. The bytes and the
// name are not copied and must outlive the reader.
class PngReader {
public:
    PngReader(std::string_view bytes, std::string_view name) : m_name(name) {
        // The type and checksum of the closing chunk, which are the same in every PNG because that
        // chunk is empty. Bytes after it are tolerated.
        if (bytes.rfind("IEND\xae\x42\x60\x82") == std::string_view::npos)
            throw Error("{}: the picture is cut short", name);
        m_image.version = PNG_IMAGE_VERSION;
        Check(png_image_begin_read_from_memory(&m_image, bytes.data(), bytes.size()));
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_image_free(&m_image); }

    PixelRect area() const { return CheckedArea(m_image.width, m_image.height, m_name); }

    Bitmap Decode() {
        Bitmap bitmap(area().width, area().height);
        // Has to be set between reading the header, which stores the file's own format here, and
        // finishing the read. libpng then converts palette, grey or 16-bit pixels to 8-bit RGBA.
        m_image.format = PNG_FORMAT_RGBA;
        Check(png_image_finish_read(&m_image, nullptr, bitmap.pixels().data(), BottomUpStride(bitmap), nullptr));
        return bitmap;
    }

private:
    void Check(int succeeded) const {
        if (!succeeded) throw Error("{}: {}", m_name, m_image.message);
    }

    std::string_view m_name;
    png_image m_image{};
};

/// Turns libjpeg's failures into exceptions. Its warnings count as failures: they mean missing or garbled data.
class JpegErrors : public jpeg_error_mgr {
public:
    explicit JpegErrors(std::string_view name) : jpeg_error_mgr{}, m_name(name) {
        // Installs libjpeg's default handlers, so the replacements below must come after it.
        jpeg_std_error(this);
        error_exit = Fail;
        // libjpeg passes -1 for a warning and 0 or more for trace messages, which are dropped.
        emit_message = [](j_common_ptr codec, int level) {
            if (level < 0) Fail(codec);
        };
    }

    /// A failure jumps out of `calls`, which must therefore own nothing that has a destructor.
    void Guard(auto calls) {
        // setjmp returns 0 at first and 1 when Fail jumps back, so the exception starts here and
        // never has to unwind through libjpeg's C code. The jump is valid only while Guard is
        // running, so libjpeg calls that can fail belong inside it.
        if (setjmp(m_escape) != 0) throw Error("{}: {}", m_name, m_message);
        calls();
    }

private:
    // libjpeg expects error_exit not to return. The downcast works because each codec's err points
    // at a JpegErrors. The text is stored in the object, where it survives the jump.
    [[noreturn]] static void Fail(j_common_ptr codec) {
        auto& self = static_cast<JpegErrors&>(*codec->err);
        self.format_message(codec, self.m_message);
        std::longjmp(self.m_escape, 1);
    }

    std::string_view m_name;
    std::jmp_buf m_escape{};
    char m_message[JMSG_LENGTH_MAX]{};
};

// The constructor creates the decompressor, ReadHeader attaches the bytes, and Decode calls
// ReadHeader itself before it reads rows. The codec points at m_errors in the same object, so a
// copy would report to the wrong place.
class JpegReader {
public:
    JpegReader(std::string_view bytes, std::string_view name) : m_bytes(bytes), m_name(name), m_errors(name) {
        if (!bytes.starts_with("\xff\xd8")) throw Error("{}: neither a PNG nor a JPEG picture", name);
        // Looks for the end-of-image marker after the last start of a scan, so that the end marker
        // of a thumbnail embedded in the metadata does not count. Without a scan, rfind gives npos
        // and the search from there fails too.
        if (bytes.find("\xff\xd9", bytes.rfind("\xff\xda")) == std::string_view::npos)
            throw Error("{}: the picture is cut short", name);
        // Must be set before the create call, which already reports its errors through it.
        m_codec.err = &m_errors;
        m_errors.Guard([&] { jpeg_create_decompress(&m_codec); });
    }
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&m_codec); }

    PixelRect ReadHeader() {
        m_errors.Guard([&] {
            jpeg_mem_src(&m_codec, reinterpret_cast<const unsigned char*>(m_bytes.data()), m_bytes.size());
            jpeg_read_header(&m_codec, TRUE);
        });
        return CheckedArea(m_codec.image_width, m_codec.image_height, m_name);
    }

    Bitmap Decode() {
        const PixelRect area = ReadHeader();
        // Made outside Guard, because a jump out of the lambda would skip its destructor.
        Bitmap bitmap(area.width, area.height);
        m_errors.Guard([&] {
            // Reading the header chooses a default colour space, so this comes after it and before
            // the start. The format fills four bytes per pixel, with alpha at 255.
            m_codec.out_color_space = JCS_EXT_RGBA;
            jpeg_start_decompress(&m_codec);
            // Scanlines arrive from the top: with a height of 3 they go to rows 2, 1 and 0.
            for (int y = area.height - 1; y >= 0; --y) {
                auto* row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, y));
                jpeg_read_scanlines(&m_codec, &row, 1);
            }
            jpeg_finish_decompress(&m_codec);
        });
        return bitmap;
    }

private:
    std::string_view m_bytes;
    std::string_view m_name;
    JpegErrors m_errors;
    jpeg_decompress_struct m_codec{};
};

/// Unpacks a page bit by bit, so that a small part of it costs little memory.
class PageReader {
public:
    explicit PageReader(const std::filesystem::path& file) : m_name(file.string()), m_file(file, std::ios::binary) {}

    // Fills the whole span or throws. Unused input stays in m_in and pending output in m_stream,
    // so the next call goes on exactly where this one stopped.
    void Read(std::span<Pixel> pixels) {
        for (ZSTD_outBuffer out{pixels.data(), pixels.size_bytes(), 0}; out.pos < out.size;) {
            if (m_in.pos == m_in.size) Refill();
            const size_t before = out.pos;
            const size_t result = ZSTD_decompressStream(m_stream.get(), &out, &m_in);
            if (ZSTD_isError(result)) throw Error("{}: {}", m_name, ZSTD_getErrorName(result));
            // An empty refill alone does not mean the end, since the decoder may still hold output
            // from earlier input. Only no input together with no progress does.
            if (m_in.size == 0 && out.pos == before) throw Error("{}: the picture is cut short", m_name);
        }
    }

private:
    void Refill() {
        m_file.read(m_bytes.data(), std::ssize(m_bytes));
        // A short last chunk puts the stream in a failed state, but gcount still tells how many
        // bytes came; after that it is 0.
        m_in = {m_bytes.data(), static_cast<size_t>(m_file.gcount()), 0};
    }

    std::string m_name;
    std::ifstream m_file;
    std::vector<char> m_bytes = std::vector<char>(ZSTD_DStreamInSize());
    ZSTD_inBuffer m_in{};
    std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> m_stream{ZSTD_createDCtx(), ZSTD_freeDCtx};
};

Bitmap OverWhite(Bitmap bitmap) {
    bitmap.Premultiply();
    for (Pixel& pixel : bitmap.pixels()) {
        // Once premultiplied, a channel is at most alpha, so the sum stays within 255. Red 200 at
        // alpha 128 becomes about 100, then 100 + 255 - 128 = 227.
        const auto lit = [&](int channel) { return static_cast<uint8_t>(channel + 255 - pixel.a); };
        pixel = {lit(pixel.r), lit(pixel.g), lit(pixel.b), 255};
    }
    return bitmap;
}

}  // namespace

PixelRect MeasurePicture(std::string_view bytes, std::string_view name) {
    return IsPng(bytes) ? PngReader(bytes, name).area() : JpegReader(bytes, name).ReadHeader();
}

Bitmap DecodePicture(std::string_view bytes, std::string_view name) {
    return IsPng(bytes) ? PngReader(bytes, name).Decode() : JpegReader(bytes, name).Decode();
}

Bitmap LoadPicture(const std::filesystem::path& file) {
    return DecodePicture(ReadFile(file), file.string());
}

Bitmap LoadPagePixels(const std::filesystem::path& file, int pageWidth, const PixelRect& region) {
    PageReader reader(file);
    Bitmap bitmap(region.width, region.height), row(pageWidth, 1);
    // The page is one compressed stream, so the rows before the region have to be unpacked as
    // well; those after it are never read. pageWidth must be the width the page was written with,
    // as nothing in the pixels marks where a row ends.
    for (int y = 0; y < region.y + region.height; ++y) {
        reader.Read(row.pixels());
        // Relies on Paste to drop what falls outside. With a region at x 100, y 2 and 3 high,
        // column 100 lands in column 0, rows 0 and 1 miss at -2 and -1, and rows 2 to 4 land in 0
        // to 2.
        bitmap.Paste(row, -region.x, y - region.y);
    }
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound, so one write is enough; the call replaces it with the size really used, and
    // the resize below trims the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels().data(), BottomUpStride(bitmap),
                                   nullptr)) {
        throw Error("cannot encode a PNG picture: {}", image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    // Lives outside Guard, so its destructor frees the codec and the output buffer after a failure
    // too. libjpeg allocates that buffer with malloc, hence std::free.
    struct Writer {
        JpegErrors errors{"cannot encode a JPEG picture"};
        jpeg_compress_struct codec{};
        unsigned char* bytes = nullptr;
        unsigned long size = 0;

        ~Writer() {
            jpeg_destroy_compress(&codec);
            std::free(bytes);
        }
    } writer;

    Bitmap flat = OverWhite(bitmap);
    jpeg_compress_struct& codec = writer.codec;
    codec.err = &writer.errors;
    writer.errors.Guard([&] {
        jpeg_create_compress(&codec);
        jpeg_mem_dest(&codec, &writer.bytes, &writer.size);
        codec.image_width = static_cast<JDIMENSION>(flat.width());
        codec.image_height = static_cast<JDIMENSION>(flat.height());
        codec.input_components = 4;
        codec.in_color_space = JCS_EXT_RGBA;
        // Needs the input colour space set above, and resets the quality, so jpeg_set_quality has
        // to follow.
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, quality, TRUE);
        jpeg_start_compress(&codec, TRUE);
        for (int y = flat.height() - 1; y >= 0; --y) {
            auto* row = reinterpret_cast<JSAMPROW>(&flat.at(0, y));
            jpeg_write_scanlines(&codec, &row, 1);
        }
        // Writes out the remaining data; only now are writer.bytes and writer.size final.
        jpeg_finish_compress(&codec);
    });
    return {reinterpret_cast<const char*>(writer.bytes), writer.size};
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    stream << EncodePng(bitmap);
    // Closing flushes the buffer, so a full disk shows up in the test below, as does a file that
    // could not be opened.
    stream.close();
    if (!stream) throw Error("{}: cannot write the picture", file.string());
}

}  // namespace quillabo
