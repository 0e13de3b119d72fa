/*
 * Compresses a page of noise with zstd, writes it to a temporary file and reads regions back
 * through LoadPagePixels, comparing each with the same crop of the page in memory. Damaged bytes
 * take the same path and must give an Error that names the file.
 */
#include <fstream>
#include <zstd.h>

#include "engine/base/temporary_folder.h"
#include "engine/render/picture_file.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

TEST(PagePixels, AnyRegionCanBeReadAndADamagedPageIsAnError) {
    // Noise, so that the file is longer than one of the reader's helpings.
    Bitmap page(400, 300);
    uint32_t noise = 1;
    for (Pixel& pixel : page.pixels()) pixel = std::bit_cast<Pixel>(noise = noise * 1664525 + 1013904223);
    const size_t size = page.pixels().size_bytes();
    std::string bytes(ZSTD_compressBound(size), '\0');
    bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), page.pixels().data(), size, 1));

    const TemporaryFolder folder;
    const auto load = [&](const std::string& contents, const PixelRect& region) {
        // The stream is a temporary, so it is closed and its bytes written out before the next
        // line reads the file.
        std::ofstream(folder.path() / "page", std::ios::binary) << contents;
        return LoadPagePixels(folder.path() / "page", page.width(), region);
    };
    for (const PixelRect region : {page.area(), PixelRect{30, 170, 50, 20}})
        EXPECT_TRUE(load(bytes, region) == page.Crop(region));
    // Half a stream, a first byte that pushes zstd's magic number out of place, and an empty file.
    for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), "x" + bytes, std::string()})
        EXPECT_THAT([&] { load(damaged, page.area()); }, testing::ThrowsMessage<Error>(HasSubstr("page: ")));
}

}  // namespace
}  // namespace quillabo
