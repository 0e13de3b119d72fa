/*
 * Encodes a small picture as PNG and JPEG and decodes it again, then feeds the decoder files with
 * missing bytes. TwoBands is built afresh wherever it is needed and serves as both input and
 * expected result.
 */
#include "engine/render/picture_file.h"

#include "support/pixel_test.h"

namespace quillabo {
namespace {

/// Red below, half-transparent blue above.
Bitmap TwoBands() {
    Bitmap picture(24, 32, {255, 0, 0, 255});
    // Paste replaces pixels and does not blend, so the upper band keeps its alpha of 128.
    picture.Paste(Bitmap(24, 16, {0, 0, 255, 128}), 0, 16);
    return picture;
}

TEST(PictureFile, PngKeepsEveryPixel) {
    const std::string png = EncodePng(TwoBands());
    EXPECT_EQ(MeasurePicture(png, "bands"), (PixelRect{0, 0, 24, 32}));
    EXPECT_EQ(DecodePicture(png, "bands"), TwoBands());
}

TEST(PictureFile, JpegLaysThePictureOverWhite) {
    const Bitmap picture = DecodePicture(EncodeJpeg(TwoBands(), 95), "bands");
    EXPECT_THAT(picture.at(12, 4), IsColor("#ff0000"));
    // Blue at alpha 128 over white leaves 255 - 128 = 127 in red and green, which is 7f. Both
    // samples lie 12 rows from the seam at row 16, clear of any bleeding between the bands.
    EXPECT_THAT(picture.at(12, 28), IsColor("#7f7fff"));
}

TEST(PictureFile, EveryTruncationIsAnErrorThatNamesTheFile) {
    const auto namesIt = testing::ThrowsMessage<Error>(HasSubstr("bands"));
    for (const std::string& whole : {EncodePng(TwoBands()), EncodeJpeg(TwoBands())}) {
        for (size_t length = 0; length < whole.size(); ++length) {
            const std::string cut = whole.substr(0, length);
            ASSERT_THAT([&] { MeasurePicture(cut, "bands"); }, namesIt) << length;
            ASSERT_THAT([&] { DecodePicture(cut, "bands"); }, namesIt) << length;
        }
        std::string gutted = whole;
        // The last 20 bytes stay, so the file still ends as it should and only the picture data
        // has a gap. The header is whole too, which is why only decoding is expected to fail.
        gutted.erase(whole.size() - 40, 20);
        EXPECT_THAT([&] { DecodePicture(gutted, "bands"); }, namesIt);
    }
}

}  // namespace
}  // namespace quillabo
