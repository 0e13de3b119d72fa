// Plays the tools of the sample scenes TrayTools and Overlay with a finger, and looks at what the pens leave behind.
#include <deque>

#include "core/bone2d/slot.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "interaction/canvasdrag/canvas_drag.h"
#include "shell/tools/collision_trigger_tool.h"
#include "shell/tools/eraser_tools.h"
#include "shell/tools/foam_clean_tool.h"
#include "shell/tools/scribble_tool.h"
#include "shell/tools/ui_tool_complete_check.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

class TrayToolsSampleTest : public PixelTest {
protected:
    // Bare spots of the slime.
    static constexpr Vec2 chin{0, -0.7f}, leftSide{-1.1f, -0.3f}, rightSide{1.1f, -0.3f}, crown{0, 1.8f};

    // The scene and the path of the tray are parameters so that a derived fixture can play other
    // tools with the same helpers.
    explicit TrayToolsSampleTest(std::string_view scene = "TrayTools", std::string_view tray = "Canvas/tray")
        : tray(tray) {
        world.Get<Scenes>().LoadNow(std::string(scene));
        Step(3);
    }

    template <class T = Object>
    Ref<T> Tool(std::string_view name) {
        return Find<T>(fmt::format("{}/{}", tray, name));
    }
    Vec2 OnScreen(Vec2 point) { return Camera::Main(world)->WorldToScreen(point); }
    // Remembers where the finger went down, because MoveTo starts its path from there.
    void Press(Vec2 point) { PressScreen(OnScreen(finger = point)); }
    void Tap(Ref<Object> object) { TapScreen(OnScreen(object->position())); }
    // The offset from the tool to its tip is measured after 30 steps, when the tool has settled in
    // the hand. The tool needs a child called "tip".
    void Take(std::string_view name) {
        Ref<Object> tool = Tool(name);
        Press(tool->position());
        Step(30);
        reach = tool->Find("tip")->position() - tool->position();
    }
    /// Of the tip of the tool that has been taken.
    void MoveTo(Vec2 point) {
        // The finger stops short by `reach` so that the tip lands on the point: with a reach of
        // (0, 1), a tip at (0, 2) needs the finger at (0, 1). Without a tool in hand `reach` is
        // zero and the finger itself goes to the point.
        Vec2 from = std::exchange(finger, point - reach);
        // Split into 24 moves so that the tools see a path instead of a jump. The counter is a
        // float, as a whole-number division would give 0 up to the last move.
        for (float i = 1; i <= 24; ++i) MoveScreen(OnScreen(Lerp(from, finger, i / 24)));
    }
    // Four passes of 24 moves, so 96 moves within 0.1 to either side of the point.
    void Rub(Vec2 point) {
        for (float side : {-0.1f, 0.1f, -0.1f, 0.1f}) MoveTo(point + Vec2(side, 0));
    }
    // Zigzags upwards in rows 0.6 apart, starting at -1.3. The default top gives seven rows, the
    // last at 2.3; a top of 0 gives three, and -1 just the lowest.
    void CoverSlime(float top = 2.4f) {
        for (float y = -1.3f; y < top; y += 0.6f) {
            MoveTo({-3, y});
            MoveTo({3, y + 0.3f});
        }
    }
    void LetGo() {
        Release();
        // The next press may be made without a tool and must not inherit the offset of this one.
        reach = Vec2(0);
        StepSeconds(1);
    }
    const int& Count(Event<>& event) {
        // The listener and the caller both keep a reference to this element. A deque leaves its
        // elements in place when it grows at the end, whereas a vector could move them.
        int& count = counts.emplace_back();
        event.Add(world.root(), [&count] { ++count; });
        return count;
    }
    bool Done(std::string_view name) { return Tool<UIToolCompleteCheck>(name)->Complete(); }

private:
    std::string tray;
    Vec2 finger{0}, reach{0};
    std::deque<int> counts;
};

TEST_F(TrayToolsSampleTest, SoapUnlocksTheShowerWhichRinsesItAllOff) {
    SaveShot("tools-start");
    auto soap = Tool<FoamTool>("soap");
    auto shower = Tool<FoamCleanTool>("shower");
    const int &lathered = Count(soap->onAddComplete), &rinsed = Count(shower->onCleanComplete);
    // Before there is lather the shower is locked, and pressing it starts no drag.
    Take("shower");
    EXPECT_FALSE(shower->drager()->isDragging());
    LetGo();

    Take("soap");
    CoverSlime();
    // A second pass reaches points that the first one left, since the count below has to equal all
    // the check points.
    CoverSlime();
    EXPECT_EQ(soap->foamCount(), std::ssize(soap->checkData->checkPoints));
    EXPECT_EQ(soap->foamAddContainer->childCount(), soap->foamCount());
    EXPECT_EQ(lathered, 1);
    LetGo();

    Take("shower");
    // One row and the chin rinse off a part only, so the completion must not have come yet.
    CoverSlime(-1);
    MoveTo(chin);
    SaveShot("tools-shower");
    EXPECT_EQ(rinsed, 0);
    CoverSlime();
    LetGo();
    EXPECT_EQ(rinsed, 1);
    EXPECT_EQ(soap->foamAddContainer->childCount(), 0);
    EXPECT_TRUE(Done("soap") && Done("shower"));
}

TEST_F(TrayToolsSampleTest, BrushPaintsAndSpongeWipes) {
    const int& painted = Count(Tool<ScribbleTool>("brush")->OnCheckComplete);
    const int& wiped = Count(Tool<ScribbleCleanTool>("sponge")->OnCheckComplete);
    Pixel bare = PixelAt(leftSide);
    Take("brush");
    CoverSlime();
    LetGo();
    EXPECT_EQ(painted, 1);
    // The paint is recognized by its loss of red, with a margin of 40. The sponge is held to more:
    // the pixel has to equal the bare one exactly.
    EXPECT_LT(PixelAt(leftSide).r, bare.r - 40);

    Take("sponge");
    CoverSlime(0);
    SaveShot("tools-sponge");
    CoverSlime();
    LetGo();
    StepSeconds(2);
    EXPECT_EQ(wiped, 1);
    EXPECT_EQ(PixelAt(leftSide), bare);

    // Starting again fades the canvas out; a stroke begun meanwhile is not lost with it.
    Tap(Find("Canvas/again"));
    Take("brush");
    CoverSlime();
    LetGo();
    // A second completion shows that starting again also reset the check, not just the picture.
    EXPECT_EQ(painted, 2);
    EXPECT_LT(PixelAt(leftSide).r, bare.r - 40);
    Tap(Find("Canvas/again"));
    Step(52);
    EXPECT_FALSE(Find<RenderTexturePainter>("slime/coats/blue")->isInited());
}

TEST_F(TrayToolsSampleTest, PuffTakesTheDustOff) {
    Pixel dusty = PixelAt(crown);
    Take("puff");
    Rub(crown);
    LetGo();
    EXPECT_LT(PixelAt(crown).g, dusty.g - 30);
}

TEST_F(TrayToolsSampleTest, MakeupStaysWhereItWasLaidAfterRelease) {
    // `top` is a spot that no stroke touches. It is compared again at the end of both halves to
    // show that nothing spilled over.
    Pixel bare = PixelAt(leftSide), top = PixelAt({-0.9f, 1.6f});
    int coats = Find("slime/coats")->childCount();
    Take("makeup");
    Rub(rightSide);
    // Read while the pen is still down. After the release and a second stroke elsewhere, the
    // colour may differ from this by no more than 3.
    Pixel wet = PixelAt(rightSide);
    EXPECT_GT(wet.g, bare.g + 20);
    LetGo();
    Take("makeup");
    Rub(leftSide);
    LetGo();
    SaveShot("tools-makeup");
    EXPECT_NEAR(PixelAt(rightSide).g, wet.g, 3);
    EXPECT_GT(PixelAt(leftSide).g, bare.g + 20);
    EXPECT_EQ(PixelAt({-0.9f, 1.6f}), top);
    // Whatever the strokes needed while they were drawn, no extra layer stays behind.
    EXPECT_EQ(Find("slime/coats")->childCount(), coats);

    // The sheen goes on with the mint, over the same strokes.
    Find("slime/coats/mint")->SetActive(false);
    Step();
    for (Vec2 laid : {leftSide, rightSide}) {
        const Pixel sheen = PixelAt(laid);
        EXPECT_GT(sheen.r + sheen.g + sheen.b, bare.r + bare.g + bare.b + 30);
    }
    EXPECT_EQ(PixelAt({-0.9f, 1.6f}), top);
}

TEST_F(TrayToolsSampleTest, SelectedPenPaintsByFingerUntilAnotherToolTakesOver) {
    auto pen = Tool<ScribbleTool>("lipstick");
    const int& strokes = Count(pen->onToolEnd);
    Pixel bare = PixelAt(chin);
    Tap(pen);
    Press(chin);
    // A move of 0.05 is too short to count as a stroke, so onToolEnd stays silent.
    MoveTo(chin + Vec2(0.05f, 0));
    LetGo();
    EXPECT_EQ(strokes, 0);

    Press(leftSide);
    MoveTo(chin);
    MoveTo(rightSide);
    SaveShot("tools-finger");
    LetGo();
    EXPECT_EQ(strokes, 1);
    EXPECT_GT(PixelAt(chin).g, bare.g + 20);

    // The second tap on the pen deselects it: no tool is current and the hand is hidden. The pen
    // is then selected once more to show that taking the brush has the same effect on the hand.
    Tap(pen);
    StepSeconds(0.6f);
    EXPECT_FALSE(BaseTool::currentTool(world) || pen->hand->object().activeSelf());
    Tap(pen);
    Take("brush");
    LetGo();
    EXPECT_FALSE(pen->hand->object().activeSelf());
}

TEST_F(TrayToolsSampleTest, CollisionToolsFinishTheirTargets) {
    for (std::string_view name : {"spatula", "applicator"}) {
        ColliderList targets = Tool<CollisionTriggerTool>(name)->remainderColliders();
        ASSERT_EQ(targets.size(), 2u);
        Take(name);
        // The list was taken before the tool was picked up. A target may be gone by the time its
        // turn comes, which empties its handle.
        for (auto target : targets)
            if (target) Rub(target->position());
        LetGo();
        EXPECT_TRUE(Done(name)) << name;
    }
    EXPECT_EQ(Find("slime/sweets/star")->childCount(), 1);  // The piece that fell has gone.

    // Each round carries one pearl to the plate, so the count of targets goes 3, 2, 1. The tool is
    // asked anew for what remains, as the pearl of the previous round is no longer among it.
    for (int left = 3; left > 0; --left) {
        auto tweezers = Tool<CollisionTriggerTool>("tweezers");
        ASSERT_EQ(tweezers->targetColliderCount(), left);
        Vec2 pearl = tweezers->remainderColliders().front()->position();
        Take("tweezers");
        Rub(pearl);
        MoveTo({1.6f, 2.6f});
        if (left == 1) SaveShot("tools-tweezers");
        LetGo();
    }
    EXPECT_TRUE(Done("tweezers"));
    // Has to be checked before the wait below, which ends when the full plate has hidden itself.
    for (auto slot : Find("Canvas/plate")->GetAllInChildren<Image>()) EXPECT_TRUE(slot->sprite());
    StepUntil([&] { return !Find("Canvas/plate")->activeSelf(); });
}

TEST_F(TrayToolsSampleTest, TheSceneMayEndInMidStroke) {
    for (std::string_view name : {"soap", "makeup", "sponge"}) {
        Take(name);
        MoveTo(chin);
        // The scene is replaced while the finger is down, so the release in LetGo comes after the
        // held tool has gone. The reload also gives the next tool a fresh scene.
        world.Get<Scenes>().LoadNow("TrayTools");
        LetGo();
        EXPECT_THAT(TakeProblems(), IsEmpty()) << name;
    }
}

/// The tools below the overlay's own in the sample Overlay.
class GroomToolsTest : public TrayToolsSampleTest {
protected:
    GroomToolsTest() : TrayToolsSampleTest("Overlay", "Canvas/groomTools") {}
};

TEST_F(GroomToolsTest, TheCombSmoothsEachTuftAndGoesHomeAfterTheLast) {
    auto comb = Tool<CollisionTriggerTool>("comb");
    Take("comb");
    for (std::string_view side : {"left", "right"}) {
        SCOPED_TRACE(side);
        auto tuft = Find<Bone2D::Slot>(fmt::format("slime/tufts/{}", side));
        const Vec2 place = tuft->position();
        MoveTo(place);
        Rub(place);
        EXPECT_EQ(tuft->displayIndex(), 1) << "half way";
        // Rubs at most twice more and stops as soon as the target is gone, so the test does not
        // depend on the exact number of strokes.
        for (int i = 0; i < 2 && tuft->object().TryFind("target"); ++i) Rub(place);
        Step();
        EXPECT_FALSE(tuft->object().TryFind("target"));
    }
    EXPECT_EQ(comb->targetColliderCount(), 0);
    LetGo();
    EXPECT_TRUE(Done("comb"));
    EXPECT_EQ(Find<Bone2D::Slot>("slime/tufts/left")->color.a, 0);
}

TEST_F(GroomToolsTest, ThePlainShowerRinsesOffThePlainSoapsLather) {
    const Ref<Object> lather = Find("slime/bubbles");
    Take("soap");
    CoverSlime();
    LetGo();
    EXPECT_TRUE(Done("soap"));
    // Makes sure there is a good amount of lather, as the zero after rinsing would otherwise prove
    // little.
    EXPECT_GT(lather->childCount(), 20);

    Take("rinse");
    CoverSlime();
    LetGo();
    EXPECT_TRUE(Done("rinse"));
    EXPECT_EQ(lather->childCount(), 0);
}

}  // namespace
}  // namespace quillabo
