/*
 * Lets a test compare what its world has really drawn. The constructor hands the world its
 * offscreen graphics before the test body runs, and from then on each look goes through Screen,
 * which captures anew, so PixelAt and SaveShot show the world as it is at the moment of the call.
 */
#include "support/pixel_test.h"

#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/render/gl/offscreen.h"
#include "engine/render/picture_file.h"
#include "engine/render/render_system.h"

namespace quillabo {
namespace {

// The channels are judged one by one, alpha too: with a tolerance of 3, a red of 252 passes for
// 255 and 251 does not.
MATCHER_P2(IsPixel, expected, tolerance, "") {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return close(arg.r, expected.r) && close(arg.g, expected.g) && close(arg.b, expected.b) && close(arg.a, expected.a);
}

}  // namespace

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

::testing::Matcher<Pixel> IsColor(std::string_view color, int tolerance) {
    return IsPixel(Pixel::From(ParseColor(color)), tolerance);
}

PixelTest::PixelTest(WorldOptions options) : WorldTest(std::move(options)) {
    world.Provide(CreateOffscreenGraphics());
}

Bitmap PixelTest::Screen() {
    return world.Get<RenderSystem>().CaptureScreen();
}

Pixel PixelTest::PixelAt(Vec2 worldPoint) {
    // Flooring keeps a point just off the edge outside: -0.5 becomes -1, where a plain cast would
    // give 0.
    const glm::ivec2 point = glm::floor(Camera::Main(world)->WorldToScreen(worldPoint));
    return Screen().Crop({point.x, point.y, 1, 1}).at(0, 0);
}

void PixelTest::SupplyPicture(std::string name, const Bitmap& picture) {
    world.Get<Content>().Supply(std::move(name), EncodePng(picture));
}

void PixelTest::SaveShot(std::string_view name) {
    if (const char* folder = std::getenv("QUILLABO_SHOTS")) SavePng(Screen(), fmt::format("{}/{}.png", folder, name));
}

}  // namespace quillabo
