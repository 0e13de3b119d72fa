/*
 * Checks what lies over a level: the top and next buttons, the guiding hand, the cover, side
 * panels, the tray of icon bars and the progress bar. A test loads a level, calls the overlay or
 * sends a broadcast, and steps the world until input is free or things have come to rest.
 * StepUntil counts frames, 60 to the second, so the numbers compared with it are durations.
 * TrayTest and ProgressTest load their level in the constructor, and their tests start from there.
 */
#include "shell/overlay_test.h"

#include "core/events/messenger.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/render/render_assets.h"
#include "shell/loading/loading.h"
#include "shell/pages/base_page_manager.h"
#include "shell/widgets/dy_icon_atlas.h"
#include "shell/widgets/mask_cross_fade.h"
#include "shell/widgets/progress_indicator.h"

namespace quillabo {
namespace {

TEST_F(OverlayTest, TheTopButtonsDropInAndTheMapAsksBeforeLeaving) {
    LoadLevel("");
    // The buttons are told to wait 0.5 s, so at 0.45 s the home button is still above the top of
    // the screen.
    Run(overlay->ShowUI(0.5f));
    StepSeconds(0.45f);
    EXPECT_GT(OnScreen(overlay->btnHome->position()).y, world.screenSize().y);
    StepSeconds(0.5f);
    // By 0.95 s all three hang 70 pixels below the top edge, each having made its sound once.
    for (Ref<Object> button : {overlay->btnHome, overlay->btnMap, overlay->btnMoregame})
        EXPECT_NEAR(OnScreen(button->position()).y, world.screenSize().y - 70, 0.1) << button->name;
    EXPECT_EQ(TimesHeard("UI/RopeSwing"), 3);

    Tap(overlay->btnMap->position());
    StepSeconds(1);
    Tap(world.FindWithTag("Dismiss")->position());
    // Input stays blocked while the question closes, and a tap on the home button before that
    // would be lost. Home then leaves without asking.
    StepUntil([&] { return !blocked(); });
    EXPECT_FALSE(Loading::current(world));
    Tap(overlay->btnHome->position());
    EXPECT_TRUE(Loading::current(world));
}

TEST_F(OverlayTest, TheNextButtonTakesOnePressOnceItHasGrown) {
    LoadLevel("");
    // The second round shows that the button can be offered again after it has been used.
    for (int round = 0; round < 2; ++round) {
        int presses = 0;
        overlay->ShowNextStepBtn([&] { ++presses; });
        // Asked for while the button is already on offer, so this handler must be dropped. If it
        // replaced the first, the tap would fail the test.
        overlay->ShowNextStepBtn([] { FAIL(); });
        auto wait = Run(overlay->WaitNextStepBtn());
        StepSeconds(0.5f);
        // At 0.5 s the button is still growing and does not take the tap. At 0.8 s it does, and of
        // two taps only the first counts.
        Tap(overlay->btnNext->position());
        EXPECT_EQ(presses, 0);
        StepSeconds(0.3f);
        Tap(overlay->btnNext->position());
        Tap(overlay->btnNext->position());
        EXPECT_EQ(presses, 1);
        // The same press that calls the handler also ends the routine waiting for it.
        EXPECT_FALSE(wait.running());
        StepSeconds(1);
        EXPECT_EQ(overlay->btnNext->localScale(), Vec3(0)) << "the pulse has stopped";
    }
}

TEST_F(OverlayTest, TheHandStartsEachPassFromTheStart) {
    LoadLevel("");
    overlay->ShowHandTip(Vec3(3, 3, 0), Vec3(0), 1);
    StepSeconds(0.5f);
    // Replaces the first tip in the middle of its way. Nothing of the old path may show in the
    // passes that follow.
    overlay->ShowHandTip(Vec3(-2, 0, -1), Vec3(2, 1, 0), 1);
    // A pass lasts 1.6 s, the sum of the three waits. At 0.15 s the hand is visible at the start,
    // at 1.5 s it has faded out at the end, and the last 0.1 s leads into the next pass.
    for (int pass = 0; pass < 3; ++pass) {
        StepSeconds(0.15f);
        EXPECT_THAT(overlay->handTip->position(), IsAt(-2, 0));
        EXPECT_GT(overlay->handTip->Get<Image>()->alpha(), 0.8f);
        StepSeconds(1.35f);
        EXPECT_THAT(overlay->handTip->position(), IsAt(2, 1));
        EXPECT_EQ(overlay->handTip->Get<Image>()->alpha(), 0);
        StepSeconds(0.1f);
    }
}

TEST_F(OverlayTest, TheCoverSwallowsPressesUntilItHasGone) {
    LoadLevel("");
    bool covered = false, ended = false;
    MaskCrossFade::Instance(world)->CrossFade([&] { covered = true; }, [&] { ended = true; }, 0.5f);
    // The fade in takes the given 0.5 s, or 30 frames. Another 42 pass until presses get through
    // again, 72 in all.
    EXPECT_NEAR(StepUntil([&] { return covered; }), 30, 1);
    EXPECT_EQ(Find<Image>("Canvas/MaskCrossFade")->alpha(), 1);
    EXPECT_NEAR(StepUntil([&] { return !blocked(); }), 42, 1);
    EXPECT_TRUE(ended);

    LoadLevel("");
    // The waiting form, here with an empty callback, keeps input blocked for the same 72 frames.
    Run(MaskCrossFade::Instance(world)->WaitCrossFade({}, 0.5f));
    EXPECT_NEAR(StepUntil([&] { return !blocked(); }), 72, 2);
}

TEST_F(OverlayTest, SidePanelsComeBackToTheirPlaces) {
    LoadLevel(R"(<Object name="panel"/>)");
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        Find("panel")->setPosition({x, 0, 0});
        BaseGameUIController::SetupTransform(Find("panel"));
        // The panel is put well off the screen, whose edge is at 3.84. Showing it must bring back
        // the place it had before, be it left, middle or right.
        EXPECT_GT(std::abs(Find("panel")->position().x), 7.6f);
        BaseGameUIController::ShowTransform(Find("panel"));
        StepSeconds(0.8f);
        EXPECT_THAT(Find("panel")->position(), IsAt(x, 0));
    }
}

class TrayTest : public OverlayTest {
protected:
    TrayTest() {
        // Put into the cache before the level is loaded, so the picture is there when the bars are
        // built. Only hat2 is supplied, and the other icons must manage without.
        BasePageManager::cached(world).loadedSprite["hats/hat2"] = hat;
        LoadLevel("", R"(<Edit path="Bottom_Anchor/SecondIcons">
                           <Object name="hats" template="hud/icon-bar" with.count="9" with.sheet="hats" with.prefix="hat"/>
                           <Object name="bows" template="hud/icon-bar" with.count="2"/>
                         </Edit>)");
    }

    // Initialised before the constructor's body runs, though it is declared below it, so the cache
    // gets a loaded picture.
    std::shared_ptr<Sprite> hat = LoadSprite(world, "common/particles/heart");
};

TEST_F(TrayTest, AnIconIsChosenOnceAndASwipeOnlyScrolls) {
    Ref<Object> bar = overlay->ShowSecondBar(0);
    std::vector<int> chosen;
    bar->Get<DyIconAtlas>()->onIconClick.Add(bar, [&](Ref<Object> icon) { chosen.push_back(icon->siblingIndex()); });
    // Opening the bar blocks input for 48 frames, or 0.8 s. Taps before that would not reach the
    // icons.
    EXPECT_NEAR(StepUntil([&] { return !blocked(); }), 48, 2);
    StepSeconds(0.8f);
    EXPECT_EQ(bar->Find<Image>("icon_2/Icon")->sprite(), hat);
    // There is no cached picture for hat1, and the icon must not be left blank for that.
    EXPECT_NE(bar->Find<Image>("icon_1/Icon")->sprite(), nullptr);

    // The second tap on icon 1 changes nothing and is not reported, so three taps give the two
    // entries 1 and 0.
    for (int icon : {1, 1, 0}) Tap(bar->Child(icon)->position());
    // The swipes bring the ninth icon within reach. They start on the bar, yet none of them may
    // count as a choice.
    for (int swipe = 0; swipe < 2; ++swipe) {
        Press({1.5f, bar->position().y});
        DragTo({-3, bar->position().y});
        Release();
        StepSeconds(1);
    }
    Tap(bar->Child(8)->position());
    EXPECT_THAT(chosen, ElementsAre(1, 0, 8));

    overlay->HideSecondBar();
    EXPECT_NEAR(StepUntil([&] { return !blocked(); }), 36, 2);
    EXPECT_FALSE(overlay->secondBar->activeSelf());
    // Hiding the bar also clears the choice, so it opens with nothing selected next time.
    EXPECT_FALSE(bar->Child(8)->Get<Toggle>()->isOn());
}

TEST_F(TrayTest, BarsTakeTurnsAndNoHasteLeavesInputBlocked) {
    // With no bar open this must return without blocking input. An unknown name likewise gives an
    // empty reference.
    overlay->HideSecondBar();
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(overlay->ShowSecondBar("socks"));

    Ref<Object> hats = overlay->ShowSecondBar("hats");
    // Ten frames fall in the middle of opening, and ten more in the middle of closing, so each
    // call interrupts the one before it.
    Step(10);
    overlay->HideSecondBar();
    Step(10);
    Ref<Object> bows = overlay->ShowSecondBar("bows");
    StepSeconds(2);
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(bows->activeInHierarchy());
    // The hats are back under their own parent although their closing was cut short.
    EXPECT_EQ(hats->parent(), overlay->secondIconsParent);

    overlay->ShowSecondBar(hats);
    // A change of bars takes 66 frames, less than the 36 for closing and 48 for opening one after
    // the other.
    EXPECT_NEAR(StepUntil([&] { return !blocked(); }), 66, 2);
    EXPECT_FALSE(bows->activeSelf());
}

class ProgressTest : public OverlayTest {
protected:
    ProgressTest() {
        LoadLevel("");
        bar = Find<ProgressIndicator>("Canvas/Progress");
    }

    void Show(std::string key) { Messenger::DispatchEvent(world, events::showProgress, key); }
    void Set(std::string key, float value) { Messenger::DispatchEvent(world, events::setProgress, key, value); }
    // The part that is drawn, which follows behind the value last set.
    float fill() const { return bar->progress->fillAmount(); }

    Ref<ProgressIndicator> bar;
};

TEST_F(ProgressTest, ItRemembersEachKeyAndNeverGoesBack) {
    // Set before the key is shown, so it leaves no trace: the bar still opens at 0.
    Set("salt", 0.9f);
    Show("salt");
    EXPECT_EQ(fill(), 0);
    Set("salt", 0.605f);
    StepSeconds(1);
    // Lower than what is already filled, so it is ignored. The text cuts 60.5 down to 60%.
    Set("salt", 0.4f);
    StepSeconds(1);
    EXPECT_EQ(bar->text->text(), "60%");
    Rect full = bar->progress->rectTransform().worldBounds();
    // The mark sits at the end of the fill: the left edge plus the filled share of the width.
    EXPECT_NEAR(bar->mark->position().x, full.x + full.width * fill(), 0.01);
    // A new key starts from nothing, both in fill and in size. Going back to the first restores
    // its 0.605 at once, without filling up again.
    Show("glue");
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(bar->background->object().localScale(), Vec3(0));
    Show("salt");
    EXPECT_EQ(fill(), 0.605f);
}

TEST_F(ProgressTest, WhenFullItReportsOnceHidesAndForgets) {
    int done = 0;
    bar->OnProgressFillDone.Add(bar, [&] { ++done; });
    Show("salt");
    Set("salt", 1);
    // An exact count with no tolerance, so any change to the speed of the fill shows here.
    EXPECT_EQ(StepUntil([&] { return done; }), 44);
    StepSeconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(bar->background->object().activeSelf());
    EXPECT_FALSE(bar->mark->object().activeSelf());
    // The finished key has been forgotten and begins again at 0%.
    Show("salt");
    EXPECT_EQ(bar->text->text(), "0%");
}

TEST_F(ProgressTest, OnlyAFullTargetFinishesAndALowerOneIsTakenWhileTheFillIsBelowIt) {
    int done = 0;
    bar->OnProgressFillDone.Add(bar, [&] { ++done; });
    Show("salt");
    Set("salt", 0.5f);
    Step(2);
    // Makes sure that the fill is still below the lower target. Had it passed 0.4, the next value
    // would be ignored and the check would prove nothing.
    ASSERT_LT(fill(), 0.4f);
    Set("salt", 0.4f);
    StepSeconds(2);
    EXPECT_NEAR(fill(), 0.4f, 1e-3);
    // Close to full is not full: even after 3 s the bar reports nothing and stays active.
    Set("salt", 0.98f);
    StepSeconds(3);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(bar->isactive());
}

TEST_F(ProgressTest, ItGetsToItsSizeThoughAToolAsksInEveryFrame) {
    // Thirty frames are half a second. If each call began the growing again, the bar would still
    // be tiny at the end.
    for (float frame = 1; frame <= 30; ++frame) {
        Show("brush");
        Set("brush", frame / 100);
        Step();
    }
    EXPECT_EQ(bar->background->object().localScale(), Vec3(1));
    // The last value is 30 / 100. The tolerance lets the fill be one step of 0.01 behind.
    EXPECT_NEAR(fill(), 0.3, 0.011);
}

TEST_F(ProgressTest, ATimedRunFillsEvenlyAndThenHides) {
    Show("oven");
    Messenger::DispatchEvent(world, events::animateProgress, 0.2f, 1.0f, 2.0f);
    StepSeconds(1);
    // Halfway through the 2 s the fill is halfway from 0.2 to 1: 0.2 + 0.8 / 2 = 0.6.
    EXPECT_NEAR(fill(), 0.6, 0.01);
    StepSeconds(1.5f);
    EXPECT_FALSE(bar->background->object().activeSelf());
}

}  // namespace
}  // namespace quillabo
