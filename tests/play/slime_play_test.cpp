/*
 * Checks how the slime operations of Level4 answer a finger: what counts as a pull or a poke, how
 * many are needed, and what appears afterwards. Arm lets the automatic player choose an operation
 * until the toy is there, then drops that player so that the test owns the pointer. The other
 * helpers push raw events into Input and step a fixed number of frames, because an event shows its
 * effect only once frames have run. Results are read from tagged objects, the slime's animation
 * track, its mesh displacement and the trace.
 */
#include "bridge/ads/ads_loading_layer.h"
#include "bridge/ads/ads_manager.h"
#include "core/util/display_sprite_frames.h"
#include "engine/canvas/canvas.h"
#include "engine/render/picture_file.h"
#include "engine/skeleton/skeleton_animation.h"
#include "interaction/touch/sprite_drag.h"
#include "play/gaming.h"
#include "support/pilot_test.h"

namespace quillabo {
namespace {

class SlimePlayTest : public PilotTest {
protected:
    // Looked up again on each call, so a test that arms several operations in turn does not keep
    // the object of an earlier scene.
    Level4::Gaming& gaming() { return *world().FindComponent<Level4::Gaming>(); }

    /// Chooses an operation, and takes the pointer over when it is armed.
    void Arm(int operation, pilot::SessionOptions options = {}) {
        // The scene is set here whatever the caller passed; the other options, such as the slime
        // or drawing, are kept.
        options.scene = "Level4";
        Start(options, {.goal = "Level4", .operation = operation});
        ASSERT_TRUE(PlayUntil([&] { return bool(world().FindWithTag("Toy")); }));
        player.reset();
        session->Step(180);
    }

    void Send(InputEvent::Kind kind, float y) {
        world().Get<Input>().Push({kind, {384, y}});
        session->Step(10);
    }

    // The finger stays down for two frames. The frames given are the wait after the release, and a
    // short one makes the next tap fall into the reaction to this one.
    void Tap(Vec2 point, int frames) {
        world().Get<Input>().Push({InputEvent::Kind::Down, point});
        session->Step(2);
        world().Get<Input>().Push({InputEvent::Kind::Up, point});
        session->Step(frames);
    }

    void Press(std::string_view name) {
        Ref<Object> button = world().Find(name);
        Tap(Canvas::WorldToScreen(*button, button->position()), 120);
    }

    // A full pull is 10000 / 60, about 167 pixels. Pull(0.72f) therefore travels 120 pixels from
    // 420 to 540 in four moves of 30. Each move is 0.18 of the track, below the 0.3 that one step
    // may add; in a single move the pull would be cut short.
    void Pull(float progress) {
        constexpr float start = 420, fullPull = 10000.0f / 60;
        Send(InputEvent::Kind::Down, start);
        for (float quarter = 1; quarter <= 4; ++quarter)
            Send(InputEvent::Kind::Move, start + progress * fullPull * quarter / 4);
        Send(InputEvent::Kind::Up, start + progress * fullPull);
        session->Step(180);
    }
};

TEST_F(SlimePlayTest, EachOperationCanBeFinishedAndOnlyTheFirstOnesBringAnAdvert) {
    for (int operation : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(operation);
        Start({.scene = "Level4", .testAds = true, .slime = operation % 3});
        AdsManager::Instance(world());  // The launch scene would have made it, and let it load an advert.
        // Nobody plays during these 300 frames. A second player with the same goal then makes the
        // choice, when the advert has had its time to load.
        player.reset();
        session->Step(300);
        player.emplace(*session, pilot::PlayerOptions{.goal = "Level4", .operation = operation});
        ASSERT_TRUE(PlayUntil([&] { return bool(world().FindWithTag("Toy")); }));
        EXPECT_EQ(gaming().slimeIndex, operation % 3);
        EXPECT_EQ(AdsLoadingLayer::blocks(world()).size(), operation <= 3 ? 1u : 0u);
        EXPECT_TRUE(Play());
    }
}

TEST_F(SlimePlayTest, TheTestPlayerTakesAnotherDecorationWhenItsOwnIsOutOfSight) {
    Arm(3);
    player.emplace(*session, pilot::PlayerOptions{.goal = "Level4", .operation = 7});  // the seventh of a tray of 15
    EXPECT_TRUE(Play());
}

TEST_F(SlimePlayTest, AChoiceBringsItsBackgroundAndMusicAndTheSharedSlimeOnlyWhereItIsPlayedWith) {
    struct Case {
        int slime, operation, background;
        bool sharedSlime;
    };
    // In these cases the background is twice the slime's number, plus one for operation 3: slime 2
    // gives 4 in operation 4, but 5 in operation 3.
    for (auto [slime, operation, background, sharedSlime] :
         {Case{2, 3, 5, false}, {2, 4, 4, true}, {0, 1, 0, true}, {1, 5, 2, false}, {1, 8, 2, true}}) {
        SCOPED_TRACE(operation);
        Start({.scene = "Level4", .slime = slime}, {.goal = "Level4", .operation = operation});
        ASSERT_TRUE(PlayUntil([&] { return bool(world().FindWithTag("Toy")); }));
        session->Step(60);
        EXPECT_EQ(gaming().bgs->displayIndex, background);
        EXPECT_EQ(gaming().slime->object().activeSelf(), sharedSlime);
        EXPECT_THAT(Traced({LogKind::Sound}), testing::Contains(fmt::format("Sounds/bgm_a{}", operation)));
    }
}

TEST_F(SlimePlayTest, APullShortOfItsThresholdDoesNotCount) {
    // Three pulls that count bring the Onward object. The short one comes first: if it counted,
    // the two after it would make three and the check for false would fail.
    for (auto [operation, threshold] : {std::pair{4, 0.8f}, {8, 0.7f}}) {
        SCOPED_TRACE(operation);
        Arm(operation);
        Pull(threshold - 0.02f);
        Pull(threshold + 0.02f);
        Pull(threshold + 0.02f);
        EXPECT_FALSE(world().FindWithTag("Onward"));
        Pull(threshold + 0.02f);
        EXPECT_TRUE(world().FindWithTag("Onward"));
    }
}

TEST_F(SlimePlayTest, AHandLetGoBeforeItHasTakenHoldCountsNothingAndCanPullAgain) {
    Arm(8);
    // A press and release without any move. If it counted, it would make three together with the
    // next two pulls, each just over the 0.7 this operation asks for.
    Tap({384, 420}, 180);
    Pull(0.72f);
    Pull(0.72f);
    EXPECT_FALSE(world().FindWithTag("Onward"));
    Pull(0.72f);
    EXPECT_TRUE(world().FindWithTag("Onward"));
}

TEST_F(SlimePlayTest, OnlyABubbleBlownFarEnoughBringsTheLollipop) {
    Arm(6);
    Ref<Object> lollipop = world().FindWithTag("Toy")->Find("toolLollipop");
    Pull(0.68f);
    EXPECT_FALSE(lollipop->activeSelf());
    Pull(0.72f);
    EXPECT_TRUE(lollipop->activeSelf());
}

TEST_F(SlimePlayTest, TheFingerMovesAPullByALimitedStepAFrameAndNeverPastEitherEnd) {
    // Fifty pixels are worth 0.3 of the track, the most one step may add. Each move below is 150
    // pixels, worth 0.9, yet progress goes 0.3, 0.6, 0.9 and then stays at the top. Operation 2
    // has its top at 0.99, the others at 1.
    constexpr float step = 0.3f, pixelsForAStep = 50;
    for (auto [operation, top] : {std::pair{2, 0.99f}, {4, 1.0f}, {6, 1.0f}, {8, 1.0f}}) {
        SCOPED_TRACE(operation);
        Arm(operation);
        auto progress = [&] {
            auto entry = gaming().slime->GetCurrent(0);
            return entry->trackTime / entry->animationEnd();
        };
        float y = 420;
        Send(InputEvent::Kind::Down, y);
        // A move the wrong way from the very start must leave the track at exactly 0.
        Send(InputEvent::Kind::Move, y -= pixelsForAStep);
        EXPECT_EQ(progress(), 0);
        for (float expected : {step, 2 * step, 3 * step, top, top}) {
            Send(InputEvent::Kind::Move, y += 3 * pixelsForAStep);
            EXPECT_NEAR(progress(), expected, 1e-4);
        }
        // The limit holds backwards too: 150 pixels back take off only 0.3, counted from the top
        // and not from where the finger would have been without limits.
        Send(InputEvent::Kind::Move, y -= 3 * pixelsForAStep);
        EXPECT_NEAR(progress(), top - step, 1e-4);
        Send(InputEvent::Kind::Up, y);
    }
}

TEST_F(SlimePlayTest, APokeCountsAtTheTapAPrintOnlyOnceItHasFadedAndEveryOtherIsPraised) {
    auto praised = [&] {
        // Counts over the whole trace of the session, so the checks below compare running totals.
        return std::ranges::count_if(Traced({LogKind::Sound}),
                                     [](const std::string& sound) { return sound.starts_with("voice_award/"); });
    };
    auto slime = [&] { return world().screenSize() / 2.0f + Vec2(0, -1.4f) * pixelsPerUnit; };

    Arm(1);
    for (int tap = 1; tap <= 3; ++tap) Tap(slime(), 4);
    EXPECT_TRUE(world().FindWithTag("Onward")) << "even though the hand was stopped on its way each time";

    Arm(7);
    for (int tap = 1; tap <= 5; ++tap) {
        SCOPED_TRACE(tap);
        const auto before = praised();
        Tap(slime(), 30);
        EXPECT_EQ(praised(), before) << "the print is still there";
        session->Step(240);
        // The odd prints are praised, so the total after taps 1 to 5 is 1, 1, 2, 2, 3.
        EXPECT_EQ(praised(), (tap + 1) / 2);
        EXPECT_EQ(bool(world().FindWithTag("Onward")), tap >= 3);
    }
}

TEST_F(SlimePlayTest, AFrameInWhichNoTimePassesMakesNoScrubStep) {
    Arm(4);
    Send(InputEvent::Kind::Down, 420);
    world().timeScale = 0;
    session->Step();
    Send(InputEvent::Kind::Move, 500);
    world().timeScale = 1;
    session->Step();
    Send(InputEvent::Kind::Move, 525);
    // Only the way from 500 to 525 counts: 25 pixels, half of the 50 that make 0.3. The 80 pixels
    // moved while time stood still must not be made up for later, or the track would stand further
    // on.
    EXPECT_NEAR(gaming().slime->GetCurrent(0)->trackTime, 0.15f, 0.001f);
}

TEST_F(SlimePlayTest, ALollipopThatLeavesSlowlyDoesNotTakeTheNextOneAway) {
    Arm(6);
    // A return this long is still under way when play goes on to the next lollipop.
    world().FindWithTag("Toy")->Find<SpriteDrag>("toolLollipop")->backDuring = 4;
    player.emplace(*session, pilot::PlayerOptions{.goal = "Level4", .operation = 6});
    EXPECT_TRUE(Play());
}

TEST_F(SlimePlayTest, TheSlimeDentsWhereItIsPokedAndComesBackToRest) {
    Arm(1);
    Skeleton& slime = gaming().slime->skeleton;
    const Vec2 middle = world().screenSize() / 2.0f + Vec2(gaming().slime->position()) * pixelsPerUnit, spot{-180, 0};
    Tap(middle + spot, 26);
    // The dent is local: the poked spot sinks by more than 15, while its mirror image on the other
    // side of the slime moves by less than 1.
    EXPECT_LT(slime.displacement(spot).y, -15);
    EXPECT_LT(glm::length(slime.displacement(-spot)), 1);

    // However fast a child drums on one place, the mesh does not fold over.
    for (int tap = 0; tap < 8; ++tap) {
        Tap(middle + spot, 24);
        for (Vec2 along : {Vec2(10, 0), Vec2(0, 10)})
            for (float i = -20; i < 20; ++i) {
                Vec2 a = spot + along * i, b = a + along;
                // Takes two points 10 apart, along x and then along y, and asks that they keep
                // their order once displaced. If a moved 12 to the right and b stayed, the
                // distance along x would be 10 - 12 = -2, the product negative and the mesh folded
                // there.
                ASSERT_GT(glm::dot(b + slime.displacement(b) - a - slime.displacement(a), along), 0) << tap << " " << i;
            }
    }
    session->Step(180);
    // Exactly zero, so the dent has to end and not merely fade towards nothing.
    EXPECT_EQ(slime.displacement(spot), Vec2(0));
}

TEST_F(SlimePlayTest, ThePhotographShowsTheSlimeWithoutItsHint) {
    TemporaryFolder data;
    // The session has to draw here, since the test reads pixels of the saved picture.
    Arm(2, {.dataFolder = data.path(), .draws = true, .slime = 1});
    Press("ShareBtn");
    Press("btnDown");
    const Bitmap photo = LoadPicture(*std::filesystem::directory_iterator(data.path() / "Pictures/Quillabo"));
    const Pixel underArrow = photo.at(194, 380);
    EXPECT_GT(underArrow.b, underArrow.r + 60) << "the blue slime, not the yellow arrow";
    EXPECT_TRUE(world().FindWithTag("Hint"));
}

}  // namespace
}  // namespace quillabo
