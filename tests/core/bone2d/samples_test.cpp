// The sample scenes of rigs and emitters, on real pixels.
#include "engine/scene/scenes.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

// Judges a scene by what disappears from the screen when one of its objects is switched off.
class CoreSamplesTest : public PixelTest {
protected:
    // No frame is advanced between the two shots, so they differ only by the hidden object.
    // Objects stay hidden afterwards, which is why the comparison shot is taken anew for each
    // path.
    void ExpectEachIsSeen(std::string_view scene, std::initializer_list<std::string_view> paths) {
        world.Get<Scenes>().LoadNow(std::string(scene));
        StepSeconds(2.5f);
        SaveShot(scene);
        for (std::string_view path : paths) {
            Bitmap with = Screen();
            Find(path)->SetActive(false);
            EXPECT_GT(Differences(with, Screen()), 2000) << path;
        }
    }

    // Expects bitmaps of equal size, since only the first one's bounds are used.
    static int Differences(const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) count += a.at(x, y) != b.at(x, y);
        return count;
    }
};

TEST_F(CoreSamplesTest, Rigs) {
    ExpectEachIsSeen(
        "Rigs", {"plain/body", "merged", "Canvas/twin/body", "tub/polish", "tub/bather", "tub/glow", "tub/shoulder"});
}

TEST_F(CoreSamplesTest, Emitters) {
    ExpectEachIsSeen("Emitters", {"fountain", "ring", "jelly", "Canvas/drift", "Canvas/whirl", "Canvas/card"});
}

}  // namespace
}  // namespace quillabo
