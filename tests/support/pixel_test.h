// The fixture of tests that look at real pixels: a world that draws through offscreen GL.
#pragma once

#include "engine/render/bitmap.h"
#include "support/world_test.h"

namespace quillabo {

void PrintTo(const Pixel& pixel, std::ostream* out);

/// For a Pixel, within rounding: `EXPECT_THAT(PixelAt({0, 1}), IsColor("#ff000080"))`
::testing::Matcher<Pixel> IsColor(std::string_view color, int tolerance = 3);

class PixelTest : public WorldTest {
protected:
    explicit PixelTest(WorldOptions options = {});

    /// The screen as the cameras see it now.
    Bitmap Screen();
    /// What the screen shows at a world point of the main camera.
    Pixel PixelAt(Vec2 worldPoint);
    /// Makes `name` (which ends in .png) a picture that scenes can use, one pixel to the design pixel.
    void SupplyPicture(std::string name, const Bitmap& picture);
    /// Writes NAME.png into the folder that the environment variable QUILLABO_SHOTS names, if it is set.
    void SaveShot(std::string_view name);
};

}  // namespace quillabo
