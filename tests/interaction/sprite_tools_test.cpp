// Plays the sample scene, without GL.
#include "core/audio/audio_manager.h"
#include "engine/scene/scenes.h"
#include "interaction/spritetools/sprite_collision_trigger_tool.h"
#include "interaction/spritetools/sprite_drag_tool.h"
#include "interaction/spritetools/sprite_foam_clean_tool.h"
#include "interaction/spritetools/sprite_scribble_tool.h"
#include "pointer_test.h"

namespace quillabo {
namespace {

class SpriteToolsTest : public PointerTest<> {
protected:
    SpriteToolsTest() {
        world.Get<Scenes>().LoadNow("SpriteTools");
        Step();
    }
    /// Goes to and fro over the slime. A tool that is finished goes home by itself, with the finger still down.
    void Scrub(const char* tool) {
        Vec3 home = Find(tool)->position();
        Grab(home);
        // The rows climb from y = -3 to 3.4 in steps of 0.4, and each runs from x = -2.8 to 2.6 in
        // steps of 0.3: 17 rows of 19 points, one frame apiece.
        for (float y = -3; y < 3.5f; y += 0.4f)
            for (float x = -2.8f; x < 2.8f; x += 0.3f) CarryTo({x, y}, 1);
        StepSeconds(1);
        // Checked before the release, so the return cannot be put down to the finger letting go.
        EXPECT_EQ(Find(tool)->position(), home);
        Release();
    }
};

TEST_F(SpriteToolsTest, PaintsLathersAndRinses) {
    Watch(Find<SpriteScribbleTool>("brush")->onComplete, "painted");
    Watch(Find<SpriteFoamTool>("puff")->onComplete, "lathered");
    Watch(Find<SpriteFoamCleanTool>("jug")->onComplete, "rinsed");
    Scrub("brush");
    Scrub("puff");
    // The jug needs foam to take away, so the puff's work is checked first; without it the zero
    // below would prove nothing.
    EXPECT_GT(Find("slime/foam")->childCount(), 30);
    Scrub("jug");
    EXPECT_EQ(Find("slime/foam")->childCount(), 0);
    // One exact string checks both the order and that no tool completes twice.
    EXPECT_EQ(TakeDiary(), "painted lathered rinsed");
    for (auto loop : {"loops/paint", "loops/rub", "loops/liquid"})
        EXPECT_FALSE(AudioManager::Instance(world).GetMusicByPath(loop)) << loop;
}

TEST_F(SpriteToolsTest, TargetsAreLiveOnlyDuringTheDrag) {
    auto stick = Find<SpriteCollisionTriggerTool>("stick");
    auto slime = Find<Collider>("slime");
    Watch(stick->onHover, "hover");
    Watch(stick->onEndDrag, "end");
    EXPECT_FALSE(slime->enabled());
    Grab(stick->position());
    CarryTo({0, 0});
    EXPECT_EQ(stick->hoverCollider2D(), slime);
    Release();
    EXPECT_EQ(TakeDiary(), "hover end");
    EXPECT_FALSE(slime->enabled() || stick->hoverCollider2D());
}

TEST_F(SpriteToolsTest, AHeldToolStopsAtTheEdgeOfItsZone) {
    auto lipstick = Find<SpriteDragTool>("lipstick");
    Watch(lipstick->onDragMove, "move");
    Grab(lipstick->position());
    CarryTo({3.5f, 0});
    // The finger goes to (3.5, 0), but the tool is held at (2.5, 3.8), short of it on both axes.
    EXPECT_THAT(lipstick->position(), IsAt(2.5f, 3.8f));
    EXPECT_EQ(TakeDiary(), "move");
    // With the finger still for five frames, a tool pinned at the edge must report no further
    // move.
    Step(5);
    EXPECT_EQ(TakeDiary(), "");
}

}  // namespace
}  // namespace quillabo
