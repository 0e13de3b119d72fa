// The story page, and the samples of the dialogues and panels, played by pointer.
#include "core/audio/audio_manager.h"
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "pilot/sight.h"
#include "shell/story/count_down_clock.h"
#include "shell/story/story_page_manager.h"
#include "shell/story/story_ui_controller.h"
#include "support/pilot_test.h"

namespace quillabo {
namespace {

// Plays whole scenes through the session. The player acts by itself until something is shown or
// heard; a test that calls player.reset() has the pointer to itself from then on and steps the
// session by hand.
class Story : public PilotTest {
protected:
    /// The voices among the sounds so far.
    std::vector<std::string> Spoken() const {
        auto sounds = Traced({LogKind::Sound});
        // The start and typing sounds lie in the same folder as the voices but are no speech, so
        // they are left out and the tests can compare the spoken lines exactly.
        std::erase_if(sounds, [](const std::string& path) {
            return !path.starts_with("story/") || path == "story/start" || path == "story/typing";
        });
        return sounds;
    }

    // Press and release each get a frame of their own, so that a tap takes two frames and is seen
    // as both.
    void Tap(Vec2 point) {
        for (auto kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
            world().Get<Input>().Push({kind, pilot::ToScreen(world(), point)});
            session->Step();
        }
    }

    bool Shows(std::string_view name) { return bool(world().Find(name)); }
    bool PlayUntilShown(std::string_view name) {
        return PlayUntil([&] { return Shows(name); });
    }
};

TEST_F(Story, IsToldLineByLineAndLeadsBackToTheMap) {
    Start({}, {.goal = "Story"});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "story/line7"));
    // The friends are still moving when the last line begins, and have a second to reach the
    // middle.
    session->Step(60);
    EXPECT_NEAR(world().Find("friends")->position().x, 0, 0.01f);
    ASSERT_TRUE(Play());
    EXPECT_EQ(session->scene(), "MapPage");
    EXPECT_THAT(Spoken(), ElementsAre("story/line1", "story/line2", "story/line3", "story/line4", "story/line5",
                                      "story/line6", "story/line7"));
}

TEST_F(Story, SkipCutsTheVoiceAndLeavesAtOnce) {
    Start({.scene = "Story"});
    session->Step(60);
    // The button exists from the beginning, but for the first second at least there is no point at
    // which it could be clicked.
    EXPECT_FALSE(pilot::ClickPoint(world().Find("SkipNextBtn")));
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "story/line2"));
    // From here on the player must not click anything itself, or the skip would not be the test's
    // own.
    player.reset();
    session->Step(10);
    auto& audio = AudioManager::Instance(world());
    auto speaking = [&] {
        // A voice that is playing is an active object under the audio manager, named by its path.
        return audio.object().Search(Among::Active, [](Object& o) { return o.name == "story/line2"; });
    };
    ASSERT_TRUE(speaking());

    Tap(world().Find("SkipNextBtn")->position());
    EXPECT_FALSE(speaking());
    EXPECT_FALSE(audio.GetMusicByPath("story/typing"));
    EXPECT_TRUE(session->StepUntil([&] { return session->scene() == "MapPage"; }, 300));
    // No third line: the skip ends the telling and does not merely cut the line that was being
    // spoken.
    EXPECT_THAT(Spoken(), ElementsAre("story/line1", "story/line2"));
}

TEST_F(Story, ThePagesOwnSkipButtonTakesATapOnlyOnceInPlaceAndLeavesSoonAfter) {
    // By the page it pops in at once and takes no tap until it is in place; by the overlay it waits a second.
    for (bool byPage : {true, false}) {
        Start({.scene = "Story"});
        player.reset();
        session->Step(30);
        auto page = StoryPageManager::Instance(world());
        Ref<Object> button = world().Find("btnSkip");
        // The button is there all along, shrunk to nothing, so it is found by name before it is
        // shown.
        EXPECT_EQ(button->localScale(), Vec3(0));
        byPage ? page->ShowSkip() : page->uiController->ShowSkipBtn();
        // By the page it is not ready after 15 frames but is after 35. By the overlay it is not
        // ready after 50 but is after 95, which is the second of waiting and then the same 35.
        session->Step(byPage ? 15 : 50);
        EXPECT_FALSE(pilot::ClickPoint(button));
        session->Step(byPage ? 20 : 45);
        ASSERT_TRUE(pilot::ClickPoint(button));

        Tap(button->position());
        // It stops taking taps at once, so that the way out cannot be started twice.
        EXPECT_FALSE(pilot::ClickPoint(button));
        // The loading screen comes between 30 and 40 frames after the tap, so the leaving is put
        // off by a little over half a second.
        session->Step(30);
        EXPECT_FALSE(Shows("Loading"));
        session->Step(10);
        EXPECT_TRUE(Shows("Loading"));
        EXPECT_TRUE(session->StepUntil([&] { return session->scene() == "MapPage"; }, 300));
    }
}

TEST_F(Story, TheDialogueSampleGoesOnByButtonAndByTouch) {
    Start({.scene = "Dialogue"});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "story/help"));
    // The mascot is looked up below the story's own object. It is still shrunk to nothing at this
    // line and has its full size when the jar appears.
    EXPECT_EQ(world().Find("Story")->Find("mascot")->localScale(), Vec3(0));
    EXPECT_FALSE(Shows("jar"));
    ASSERT_TRUE(PlayUntilShown("jar"));
    EXPECT_EQ(world().Find("Story")->Find("mascot")->localScale(), Vec3(1));
    EXPECT_TRUE(Shows("HandClickTip"));

    // The jar is touched while its line is still being spoken. The next subtitle must outlast that voice.
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "story/thanks"));
    session->Step(100);
    EXPECT_EQ(world().Find("subtitles")->GetInChildren<Text>()->text(), "You found it! Thank you!");

    ASSERT_TRUE(PlayUntilShown("TheEnd"));
    // One more frame for what was removed along with the ending to be really gone.
    session->Step();
    EXPECT_THAT(Spoken(), ElementsAre("story/hello", "story/help", "story/findJar", "story/thanks"));
    for (auto gone : {"Story", "SkipBtn", "jar", "HandClickTip"}) EXPECT_FALSE(Shows(gone)) << gone;
}

TEST_F(Story, SkippingTheDialogueEndsItInMidLine) {
    Start({.scene = "Dialogue"});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "story/hello"));
    Tap(world().Find("SkipBtn")->position());
    EXPECT_TRUE(Shows("TheEnd"));
    // Five seconds in which a dialogue that was still running would have spoken its next line or
    // brought up the button.
    session->Step(300);
    EXPECT_EQ(world().Find("next")->localScale(), Vec3(0));
    EXPECT_THAT(Spoken(), ElementsAre("story/hello"));
}

TEST_F(Story, TheTalkSampleLeadsThroughClockAndBoardToTheChat) {
    Start({.scene = "Talk"});
    ASSERT_TRUE(PlayUntil(LogKind::Sound, "clock"));
    // The clock silences the music while it ticks, and it must be back at full volume by the time
    // the chat opens.
    EXPECT_EQ(AudioManager::Instance(world()).bgMusicVolume(), 0);
    ASSERT_TRUE(PlayUntilShown("chat"));
    EXPECT_EQ(AudioManager::Instance(world()).bgMusicVolume(), 1);

    player.reset();
    // The limit keeps the test from hanging: 100 taps at 20 frames and two for each tap make 2200
    // frames at most.
    for (int taps = 0; taps < 100 && !Shows("TheEnd"); ++taps) {  // Most of them come too soon, and do nothing.
        session->Step(20);
        Tap({0, 0});
    }
    EXPECT_TRUE(Shows("TheEnd"));
    EXPECT_THAT(Spoken(), ElementsAre("story/howMake", "story/mixThem", "story/recipe", "story/come", "story/whatKind",
                                      "story/rainbow", "story/howMake", "story/mixThem", "story/onMyWay"));
    // The sum is 306 + 184 + 112 = 602, and less 490 it leaves 112, the height to which the
    // content has scrolled at the end of the chat.
    EXPECT_EQ(world().Find("Content")->Require<RectTransform>()->anchoredY(), 3 * 102 + 2 * 92 + 112 - 490);
}

TEST_F(Story, TheMusicComesBackIfTheClockIsLeftWhileItTicks) {
    Start({.scene = "Rewards"});
    player.reset();
    auto clock = CountDownClock::Show(world());
    clock->StartAnimation();
    // Long enough for the clock to have silenced the music, which the ASSERT makes sure of;
    // otherwise the check at the end would prove nothing.
    session->Step(90);
    ASSERT_EQ(AudioManager::Instance(world()).bgMusicVolume(), 0);
    // Destroyed without being finished, so the volume has to be given back by the clock's own
    // removal and not by the end of its animation.
    clock->object().Destroy();
    session->Step();
    EXPECT_EQ(AudioManager::Instance(world()).bgMusicVolume(), 1);
}

TEST_F(Story, TheRewardsSampleGivesWhatThePointerShows) {
    // The outcome must not hang on chance, so the same checks are made for three seeds.
    for (uint64_t seed : {1u, 2u, 3u}) {
        Start({.scene = "Rewards", .seed = seed});
        ASSERT_TRUE(PlayUntilShown("finishMask"));
        Ref<Object> layer = world().Find("finishMask");
        // The last child of the mask is the one that was added to it last, and it must have come
        // to rest within 0.1 of this point.
        EXPECT_THAT(layer->Child(layer->childCount() - 1)->position(), IsAt(0, 1.9f, 0.1f));
        EXPECT_EQ(world().Find("percent")->Require<Text>()->text(), "80%");
        EXPECT_TRUE(Shows("smile2"));

        ASSERT_TRUE(PlayUntilShown("TheEnd"));
        // The smiles replace each other: the third is there at the end and the second, seen above,
        // is not.
        EXPECT_TRUE(Shows("smile3"));
        EXPECT_FALSE(Shows("smile2"));
    }
}

}  // namespace
}  // namespace quillabo
