// The road of a new player through the real scenes, by the pointer and the back key alone.
#include "core/progress/progress_store.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_listener.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/picture_file.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/loading/loading.h"
#include "shell/pages/map_page_view_controller.h"
#include "shell/widgets/page_view.h"
#include "support/pilot_test.h"

namespace quillabo {
namespace {

using Kind = InputEvent::Kind;

/// The parameter says whether the test adverts are on.
class FrontPages : public PilotTest, public ::testing::WithParamInterface<bool> {
protected:
    // Every start in a test uses the same data folder, so opening a second time acts as a restart
    // of the game with what was saved. Dropping the player leaves the input to the test.
    void Open(std::string scene, bool draws = false) {
        Start({.scene = std::move(scene), .dataFolder = data.path(), .testAds = GetParam(), .draws = draws});
        player.reset();
    }

    // Sixty frames make a second, and a fraction of a frame is cut off.
    void Wait(float seconds) { session->Step(static_cast<int>(seconds * 60)); }
    // Each event gets a frame of its own, so a press and its release are not seen in the same
    // frame.
    void Send(Kind kind, Vec2 point = {}) {
        world().Get<Input>().Push({kind, point});
        session->Step();
    }
    void Tap(Ref<Object> object) {
        // Worked out once, before the press, so the release lands on the same spot even if the
        // press makes the object move.
        const Vec2 point = Canvas::WorldToScreen(*object, object->position());
        Send(Kind::Down, point);
        Send(Kind::Up, point);
    }
    /// Taps, and waits for all that it sets off.
    void Tap(std::string_view name, float wait = 3) {
        // An ASSERT leaves only this helper, not the test that called it: the failure is recorded
        // and the test goes on.
        ASSERT_TRUE(world().Find(name)) << name;
        Tap(world().Find(name));
        Wait(wait);
    }
    // The sign gives the direction and the frames give the speed. With -80 and 6 the pointer goes
    // from x = 424 to 344, about 13 pixels a frame. The path is centred on 384, the middle of the
    // screen.
    void Swipe(float pixels, int frames) {
        Vec2 point{384 - pixels / 2, 660};
        Send(Kind::Down, point);
        for (int i = 0; i < frames; ++i) Send(Kind::Move, point += Vec2(pixels / static_cast<float>(frames), 0));
        Send(Kind::Up, point);
        Wait(1);
    }

    /// Closes whatever advert comes up on the way.
    void Arrive(std::string_view scene) {
        // Gives up after 30 seconds. The scene's name alone is not enough, because the loading
        // screen may still lie over it and would take the next tap.
        for (int second = 0; second < 30 && (session->scene() != scene || Loading::current(world())); ++second) {
            Wait(1);
            if (auto close = world().FindWithTag("Dismiss")) Tap(close);
        }
        ASSERT_EQ(session->scene(), scene);
    }
    void AwaitPlayButton() {
        // Looked up anew in every frame, since the button may not exist yet when the wait begins.
        // The limit of 1200 frames is 20 seconds.
        auto ready = [&] { return world().Find("btnPlay") && world().Find("btnPlay")->Require<Button>()->enabled(); };
        ASSERT_TRUE(session->StepUntil(ready, 1200));
    }
    void OpenMap() {
        Open("MapPage");
        Wait(4);
    }

    int page() { return world().FindComponent<PageView>()->currentPage(); }
    ProgressStore& progress() { return ProgressStore::instance(world()); }
    std::vector<std::string> Native() { return Traced({LogKind::Native}); }

    // Belongs to the fixture, and GoogleTest makes a new one for each test. Saved progress thus
    // lasts through every Open of one test and does not reach the next.
    TemporaryFolder data;
};

// Runs each test twice, so whatever differs with adverts has to ask GetParam.
INSTANTIATE_TEST_SUITE_P(, FrontPages, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithAdverts" : "WithoutAdverts"; });

TEST_P(FrontPages, LeadFromLaunchToARecipe) {
    Open("Launch");
    Wait(1);
    // The back key during the launch must have no effect, not even a late one: there is no
    // question waiting on the home page.
    Send(Kind::Back);
    Arrive("HomePage");
    EXPECT_FALSE(world().Find("ConfirmPopUp"));
    AwaitPlayButton();
    Tap("btnPlay", 0);
    Arrive("MapPage");
    Wait(4);
    Tap("Level1", 0);
    Arrive("Level1");

    // The exact order, with the loading page between any two scenes. The sounds below are checked
    // without order, and others may come between them.
    EXPECT_THAT(Traced({LogKind::Scene}),
                ElementsAre("Launch", "LoadingPage", "HomePage", "LoadingPage", "MapPage", "LoadingPage", "Level1"));
    EXPECT_THAT(Traced({LogKind::Sound}), ::testing::IsSupersetOf({"UI/loading", "music/home", "1", "2", "music/map",
                                                                   "common/chooseALevelVo", "common/Level1ClickVo"}));
    if (GetParam()) {
        EXPECT_THAT(Traced({LogKind::Advert}),
                    ::testing::IsSupersetOf({"AdTypeCrosspromoAds", "AdTypeInterstitialAds"}));
    } else {
        EXPECT_THAT(Traced({LogKind::Advert}), IsEmpty());
    }
}

TEST_P(FrontPages, TheMapTurnsByArrowsFlicksAndLongDrags) {
    OpenMap();
    // The page number, the level in the middle of the screen and the ring under it have to agree,
    // or a turn was left half done.
    auto expectOn = [&](int expected, std::string_view level) {
        EXPECT_EQ(page(), expected);
        EXPECT_NEAR(world().Find(level)->position().x, 0, 0.02f);
        EXPECT_EQ(world().Find("ring")->parent()->name, level);
    };
    // The map opens on its first page, so this arrow has nowhere to go and the page stays 0.
    Tap("btnPrev", 1);
    expectOn(0, "Level1");
    Tap("btnNext", 1);
    expectOn(1, "Level2");
    // Only 80 pixels, but fast, at about 13 a frame: a flick, which turns the page.
    Swipe(-80, 6);
    expectOn(2, "Level3");
    // Long and fast, but page 2 is the last, so the map springs back.
    Swipe(-400, 6);
    expectOn(2, "Level3");
    // Slow, at under 4 pixels a frame, and short: the page falls back. The next swipe is also
    // slow, but its 300 pixels are far enough to turn.
    Swipe(150, 40);
    expectOn(2, "Level3");
    Swipe(300, 40);
    expectOn(1, "Level2");
    EXPECT_FALSE(Loading::current(world())) << "a swipe over a button is no tap";
}

TEST_P(FrontPages, TheTestPlayerTurnsTheMapTowardsTheLevelThatItWants) {
    struct Case {
        std::string goal;
        int turns, turnsBack;
    };
    // After two turns the map is on page 2, so Level1 is two pages back and Level2 one. For Level3
    // the player begins on page 0 and must go forward without a single step back.
    for (const Case& c : {Case{"Level1", 2, 2}, {"Level2", 2, 1}, {"Level3", 0, 0}}) {
        OpenMap();
        for (int i = 0; i < c.turns; ++i) Tap("btnNext", 1);
        player.emplace(*session, pilot::PlayerOptions{.goal = c.goal});
        EXPECT_TRUE(PlayUntil(LogKind::Scene, c.goal)) << c.goal << " after " << c.turns << " pages on";
        EXPECT_EQ(std::ranges::count(Traced({LogKind::Press}), "btnPrev"), c.turnsBack) << c.goal;
        // The player is built on the current session, so it is let go before the next Open starts
        // another.
        player.reset();
    }
}

TEST_P(FrontPages, EachButtonPicksItsSlimeAndTheStoryNone) {
    // A value that no level button sets, so if it is still there after a tap, the button did not
    // touch the index.
    constexpr int untouched = 7;
    struct Case {
        std::string button;
        int turns, slime;
    };
    for (const Case& c : {Case{"Level1", 0, 0}, {"Level2", 1, 1}, {"Level3", 2, 2}, {"Story", 1, untouched}}) {
        OpenMap();
        MapPageViewController::SlimeIndex(world()) = untouched;
        for (int i = 0; i < c.turns; ++i) Tap("btnNext", 1);
        // Half a second is enough for the loading screen to be up, and its next scene can then be
        // read before the change is over.
        Tap(c.button, 0.5f);
        EXPECT_EQ(Loading::current(world())->nextScene, c.button);
        EXPECT_EQ(MapPageViewController::SlimeIndex(world()), c.slime);
    }
}

TEST_P(FrontPages, AnAdvertComesWithTheScreenOfEveryButtonButTheThirdRecipes) {
    auto interstitials = [&] { return std::ranges::count(Traced({LogKind::Advert}), "AdTypeInterstitialAds"); };
    for (auto [button, turns] : {std::pair("Level1", 0), {"Level2", 1}, {"Level3", 2}, {"Story", 1}}) {
        // From the launch, so that the networks have had their time to load.
        Open("Launch");
        AwaitPlayButton();
        Tap("btnPlay", 0);
        Arrive("MapPage");
        Wait(4);
        for (int i = 0; i < turns; ++i) Tap("btnNext", 1);
        // The way from the launch may already have shown adverts, so only the difference counts.
        const auto before = interstitials();
        Tap(button, 1);
        EXPECT_EQ(interstitials(), before) << "before the screen covers the map";
        Wait(2);
        // The difference is 0 or 1 and is compared with a bool: one advert if they are on and the
        // button is not Level3. The string_view makes this a comparison of text, not of pointers.
        EXPECT_EQ(interstitials() - before, GetParam() && std::string_view(button) != "Level3") << button;
    }
}

TEST_P(FrontPages, MuteIsRememberedAcrossARestart) {
    auto volume = [&] { return world().Get<AudioListener>().volume(); };
    OpenMap();
    Tap("btnSound");
    EXPECT_EQ(volume(), 0);

    // A new start on the same data folder. The volume must be 0 within the first few frames, and
    // still be 0 on the map.
    Open("Launch");
    Wait(0.1f);
    EXPECT_EQ(volume(), 0);
    AwaitPlayButton();
    Tap("btnPlay", 0);
    Arrive("MapPage");
    Wait(4);
    EXPECT_EQ(volume(), 0);
    Tap("btnSound");
    EXPECT_EQ(volume(), 1);
}

TEST_P(FrontPages, TheHomePageAsksBeforeResettingAndQuitting) {
    Open("HomePage");
    progress().currentLv = 3;
    // Raises the count of finished recipes to 1, the number that has to survive the answer No.
    progress().SaveLvCompleteCount();
    AwaitPlayButton();
    // No comes first, because Yes wipes the level and the count that No must leave alone.
    for (auto [answer, level, recipes] : {std::tuple("btnNo", 3, 1), {"btnYes", 1, 0}}) {
        Tap("btnReset");
        Tap(answer);
        EXPECT_EQ(progress().currentLv, level);
        EXPECT_EQ(progress().GetLvCompleteCount(), recipes);
    }
    EXPECT_THAT(Traced({LogKind::Pref}), Contains("CurrentLv 1"));

    for (auto [answer, quits] : {std::pair("btnNo", false), {"btnYes", true}}) {
        // The second press finds the question already open and must not stack another, so a single
        // answer clears the screen.
        Send(Kind::Back);
        Send(Kind::Back);
        Wait(2);
        Tap(answer);
        EXPECT_FALSE(world().Find("ConfirmPopUp")) << "the second press of the key asked again";
        EXPECT_EQ(world().Get<Device>().quitRequested, quits);
    }
}

TEST_P(FrontPages, PlayWaitsForTheIntroAndLeavesOnlyTheResetButton) {
    Open("HomePage");
    Ref<Object> play;
    // Catches the button while it is visible and over 0.6 of its size but not yet enabled. The
    // assignment inside the condition keeps the object for the tap below.
    ASSERT_TRUE(session->StepUntil(
        [&] { return (play = world().Find("btnPlay")) && play->activeSelf() && play->localScale().x > 0.6f; }, 1200));
    ASSERT_FALSE(play->Require<Button>()->enabled()) << "it is still popping up";
    Tap(play);
    EXPECT_FALSE(Loading::current(world()));

    AwaitPlayButton();
    Ref<Object> reset = world().Find("btnReset"), privacy = world().Find("btnPrivacy");
    // Noted before the tap. Afterwards the reset button must be exactly here, while the privacy
    // button has to be hidden or on its way out.
    const Vec3 resetAt = reset->position(), privacyAt = privacy->position();
    Tap("btnPlay", 1);
    EXPECT_TRUE(Loading::current(world()));
    EXPECT_TRUE(reset->activeInHierarchy());
    EXPECT_EQ(reset->position(), resetAt);
    EXPECT_TRUE(!privacy->activeSelf() || privacy->position() != privacyAt);
}

TEST_P(FrontPages, TheParentsButtonsOpenPagesThatAreShipped) {
    Open("HomePage");
    AwaitPlayButton();
    for (auto [button, page] : {std::pair("btnPrivacy", "pages/privacy.html"), {"btnMore", "pages/more-games.html"}}) {
        Tap(button);
        EXPECT_THAT(Native(), Contains(std::string("openUrl ") + page));
        EXPECT_TRUE(world().Get<Content>().Exists(page));
    }
}

TEST_P(FrontPages, EveryThirdRecipeAsksForARatingUntilThereIsOne) {
    // Adds finished recipes to the saved count, opens the map again and tells whether the question
    // came up. The count carries over from one call to the next.
    auto asksAfter = [&](int recipes) {
        for (int i = 0; i < recipes; ++i) progress().SaveLvCompleteCount();
        OpenMap();
        Wait(1);
        return bool(world().Find("RateUsPopUp"));
    };
    Open("MapPage");
    EXPECT_FALSE(asksAfter(0));
    // Two recipes do not ask, and the one added next makes three. Turning the question down sets
    // the count back to 0, so three more are needed.
    EXPECT_FALSE(asksAfter(2));
    ASSERT_TRUE(asksAfter(1));
    Tap("btnNotNow");
    Tap("btnNo");
    EXPECT_EQ(progress().GetLvCompleteCount(), 0);
    EXPECT_FALSE(progress().GetRateused());

    ASSERT_TRUE(asksAfter(3));
    Tap("btnNotNow");
    Tap("btnYes");
    EXPECT_THAT(Native(), Contains(HasSubstr("rateUs")));
    // Once the rating is given, a further three recipes bring no question.
    EXPECT_FALSE(asksAfter(3));
}

TEST_P(FrontPages, RatingFromTheHomePageLeavesThePopupOpen) {
    Open("HomePage");
    AwaitPlayButton();
    Tap("btnRateUs");
    Tap("btnRateus");
    EXPECT_TRUE(progress().GetRateused());
    EXPECT_THAT(Native(), Contains(HasSubstr("rateUs")));
    EXPECT_TRUE(world().Find("RateUsPopUp"));
}

TEST_P(FrontPages, TheShareButtonSavesARealPictureIntoTheAlbum) {
    // Drawing is switched on here, because the saved photo is checked by its pixels.
    Open("Level1", /*draws=*/true);
    Wait(3);
    BaseGameUIController::Of(world())->ShowShareBtn();
    Wait(1);
    Tap("ShareBtn", 1.5f);
    Tap("btnDown", 1);
    EXPECT_THAT(Native(), Contains(HasSubstr("Saved succesfully.")));

    // The data folder is new for this test and one picture has been saved, so the first entry is
    // that picture.
    const Bitmap photo = LoadPicture(*std::filesystem::directory_iterator(data.path() / "Pictures/Quillabo"));
    EXPECT_EQ(photo.area(), (PixelRect{0, 0, 768, 880})) << "the zone, which leaves out the banner";
    // A pixel counts as coloured if its strongest and weakest channels differ by more than 20. A
    // blank picture in black, white or grey has none, and here over a quarter must be.
    auto colourful = [](Pixel p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 20; };
    EXPECT_GT(std::ranges::count_if(photo.pixels(), colourful), std::ssize(photo.pixels()) / 4);
}

}  // namespace
}  // namespace quillabo
