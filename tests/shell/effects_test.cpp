/*
 * Checks the timing and the resting places of the interface's small moving parts: delayed effects,
 * sliding elements and panels, hints, the step bar and the icon bars. A test loads a snippet of
 * markup, finds the component, and then takes turns between acting on it and stepping the world
 * before it reads positions, scales, texts or sounds. The waits are chosen to fall just before or
 * just after a change, so a changed duration in a widget usually means new waits here. Positions
 * are in world units, 100 canvas pixels to the unit, with the screen's side edges at -3.84 and
 * 3.84.
 */
#include "core/events/messenger.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_assets.h"
#include "engine/render/sprite_renderer.h"
#include "shell/overlay_test.h"
#include "shell/widgets/appear_in_out_screen.h"
#include "shell/widgets/dy_icon_atlas.h"
#include "shell/widgets/dy_icons.h"
#include "shell/widgets/effect.h"
#include "shell/widgets/game_indicatior.h"
#include "shell/widgets/step_progress_indicator.h"
#include "shell/widgets/tool_icon_button.h"
#include "shell/widgets/ui_effect.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {

/// Counts what the base asks of it.
class CountingEffect : public Effect {
public:
    // Both are running totals that no test sets back, so each check gives the count since the
    // level was loaded.
    int shown = 0, gone = 0;

    // Does nothing but count, which leaves the delays and the enabled check of the base class as
    // the only things under test.
    void show() override { ++shown; }
    void disAppear() override { ++gone; }
};

// The markup in the first test creates the component by this class name.
QUILLABO_COMPONENT(CountingEffect);

namespace {

using EffectsTest = OverlayTest;

TEST_F(EffectsTest, AnEffectWaitsOnlyForDelaysThatCountAndOnlyWhileEnabled) {
    LoadLevel(R"(<Object name="effect"><CountingEffect disappearDelay="0.3"/></Object>)");
    auto effect = Find<CountingEffect>("effect");
    // A delay of 0.01 s is shorter than a frame and runs within the call, while 0.02 s is a little
    // over one frame and has to wait. Two steps are then enough for it.
    effect->delayShow(0.01f);
    EXPECT_EQ(effect->shown, 1);
    effect->delayShow(0.02f);
    EXPECT_EQ(effect->shown, 1);
    Step(2);
    EXPECT_EQ(effect->shown, 2);
    // The zero passed here wins over the 0.3 s in the markup, so the effect goes at once.
    effect->delayDisAppear(0);
    EXPECT_EQ(effect->gone, 1);

    // While disabled, the effect takes neither the direct call nor the broadcast. The half second
    // is longer than both delays, so anything still waiting would have shown up in the totals.
    effect->setEnabled(false);
    effect->delayShow(0.02f);
    Effect::DisAppearUI(world);
    StepSeconds(0.5f);
    EXPECT_EQ(effect->shown, 2);
    EXPECT_EQ(effect->gone, 1);

    effect->setEnabled(true);
    // Unlike the call with zero, the broadcast uses the delay from the markup: nothing yet at 0.25
    // s, gone by 0.35 s.
    Effect::DisAppearUI(world);
    StepSeconds(0.25f);
    EXPECT_EQ(effect->gone, 1);
    StepSeconds(0.1f);
    EXPECT_EQ(effect->gone, 2);
}

TEST_F(EffectsTest, AButtonSquashesAndClicksOnlyWhileItMayBeUsed) {
    LoadLevel("", R"(<Object name="button"><Image/><Button/><UITouchScale downPlaySound="true"/></Object>)");
    auto press = Find<UITouchScale>("Canvas/button");
    int clicks = 0;
    press->onTouchClick.Add(press, [&] { ++clicks; });
    Press({0, 0});
    // Six frames are 0.1 s, by which time the held button is 14% wider and 14% lower.
    Step(6);
    EXPECT_THAT(press->object().localScale(), IsAt(1.14f, 0.86f, 0.02f));
    Release();
    StepSeconds(0.4f);
    EXPECT_EQ(press->object().localScale(), Vec3(1));

    // From here on a tap must change nothing: no squash, no second click and no second sound, so
    // the totals below are still those of the first press.
    press->Get<Button>()->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(press->object().localScale(), Vec3(1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TimesHeard("UI/button_common"), 1);
}

TEST_F(EffectsTest, TheLogoBouncesOnceAtATime) {
    LoadLevel("", R"(<Object name="logo"><Image/><LogoController/></Object>)");
    // The second tap comes about 0.3 s into the bounce and is ignored. The third comes after about
    // 0.6 s, when the bounce is over, and sounds again.
    for (int expected : {1, 1, 2}) {
        Tap({0, 0});
        EXPECT_EQ(TimesHeard("button"), expected);
        StepSeconds(0.3f);
    }
}

// Three elements for three ways to leave: the corner slides back and is switched off, the passer
// goes on to the other side but stays active, and the stayer ignores the broadcast.
TEST_F(EffectsTest, ElementsSlideToTheirPlacesAndLeaveAtTheBroadcast) {
    LoadLevel("", R"xml(
        <Object name="corner">
          <UIEffect targetType="TOP_LEFT" targetOffset="100 -100" appearDirection="Left" appearOffset="2" delay="0.5"
                    showMoveBackEffect="true"> <callBack onDidShow="flag:SetActive(true)"/> </UIEffect>
          <Object name="flag" active="false"/>
        </Object>
        <Object name="passer" at="100 0">
          <UIEffect appearDirection="Center" disAppearType="OppositeAppearPoint" disappearActive="true" disappearDelay="0.2"/>
        </Object>
        <Object name="stayer"> <UIEffect showDisAppearEffect="false"/> </Object>)xml");
    Ref<Object> corner = Find("Canvas/corner"), passer = Find("Canvas/passer");
    // The corner rests 100 pixels in from the left edge, at -3.84 + 1 = -2.84. It is put 2 units
    // to the left of that at once, at -4.84, and waits there for its delay of 0.5 s.
    EXPECT_THAT(corner->position(), IsAt(-4.84f, 4.68f));
    StepSeconds(1.15f);
    // The overshoot at its widest, 0.2 past the resting place of -2.84. The next 0.2 s bring it
    // back.
    EXPECT_THAT(corner->position(), IsAt(-2.64f, 4.68f, 0.02f));
    StepSeconds(0.2f);
    EXPECT_THAT(corner->position(), IsAt(-2.84f, 4.68f));
    // The markup's onDidShow callback switches this flag on, so it has run by the time the corner
    // is at rest.
    EXPECT_TRUE(corner->Find("flag")->activeSelf());

    Effect::DisAppearUI(world);
    StepSeconds(0.8f);
    EXPECT_THAT(corner->position(), IsAt(-4.84f, 4.68f));
    EXPECT_FALSE(corner->activeSelf());
    // It came from one side of x = 1 and leaves by the other, ending at 2. Its own delay of 0.2 s
    // fits into the 0.8 s above.
    EXPECT_THAT(passer->position(), IsAt(2, 0));
    EXPECT_TRUE(passer->activeSelf());
    EXPECT_TRUE(Find("Canvas/stayer")->activeSelf());
}

TEST_F(EffectsTest, AnElementBacksAwayBeforeItArrivesOnlyWhenItAlsoOvershoots) {
    for (bool overshoot : {false, true}) {
        LoadLevel("", fmt::format(R"(<Object name="slider" at="100 0">
                                       <UIEffect appearDirection="Left" appearOffset="2" showMoveBackEffect="{}"/>
                                     </Object>)",
                                  overshoot));
        // The slider rests at x = 1 and starts 2 units to the left, at -1. Being below -1 later on
        // therefore means that it has moved backwards.
        Ref<Object> slider = Find("Canvas/slider");
        StepSeconds(0.2f);
        // The plain slide takes the default ease; the one that overshoots starts with its ease-in-back.
        EXPECT_EQ(slider->position().x < -1, overshoot) << overshoot;
        StepSeconds(0.7f);
        EXPECT_NEAR(slider->position().x, 1, 1e-3) << overshoot;
    }
}

TEST_F(EffectsTest, APanelRestsInsideItsEdgeAndPulsingDoesNotMakeItGrow) {
    LoadLevel(R"(<Object name="panel" at="9 0">
                   <Sprite image="samples/slime-blob"/> <AppearInOutScreen appearType="Right" appearIndicate="true"/>
                 </Object>)");
    auto panel = Find<AppearInOutScreen>("panel");
    // Measured before the first show, while the scale is still 1. The pulse enlarges the panel
    // later, and the expected places are worked out from the size at rest.
    float width = panel->Get<SpriteRenderer>()->bounds().width;
    for (int round = 0; round < 2; ++round) {
        panel->show();
        // In the second round this shows that the pulse of the first left nothing behind. If show
        // took the enlarged scale as its base, the panel would grow from round to round.
        EXPECT_EQ(panel->object().localScale(), Vec3(1));
        StepSeconds(0.8f);
        // The panel's centre is half a width inside the edge, so its right side touches the edge.
        EXPECT_NEAR(panel->position().x, 3.84f - width / 2, 1e-3);
        EXPECT_GT(panel->object().localScale().x, 1);
        panel->hide();
        StepSeconds(0.6f);
        // The hidden centre lies width / 1.5 beyond the edge, which leaves a gap of a sixth of the
        // width. With a width of 3 the centre is at 5.84 and the left side at 4.34.
        EXPECT_NEAR(panel->position().x, 3.84f + width / 1.5f, 1e-3);
        EXPECT_FALSE(panel->isShowing());
    }
}

TEST_F(EffectsTest, APanelHeedsOnlyTheCallsThatChangeIt) {
    LoadLevel(R"(<Object name="panel" at="-9 0">
                   <Sprite image="samples/slime-blob"/>
                   <AppearInOutScreen showSound="UI/pop_up_open" disappearSound="UI/pop_up_close"/>
                 </Object>)");
    auto panel = Find<AppearInOutScreen>("panel");
    // The panel is already away, so this must do nothing, not even play the closing sound.
    panel->hide();
    panel->show();
    StepSeconds(0.2f);
    // Comes in the middle of the slide. A restart here would leave only 0.35 s until the check,
    // too little to finish, whereas the first slide has had 0.55 s.
    panel->show();
    StepSeconds(0.35f);
    EXPECT_TRUE(panel->isShowEnd()) << "the second call began the slide again";
    EXPECT_EQ(TimesHeard("UI/pop_up_open"), 1);
    EXPECT_EQ(TimesHeard("UI/pop_up_close"), 0);
}

TEST_F(EffectsTest, IndicatorsAreMadeOnceAndComeWhereTheyAreAsked) {
    LoadLevel("", "<GameIndicatior/>");
    auto hints = Find<GameIndicatior>("Canvas");
    // Empty in the first round, where the count is compared with itself. The second round compares
    // with the first, so an indicator made anew would show as an extra child.
    std::optional<int> children;
    for (float x : {1.0f, 2.0f}) {
        for (auto name : {events::showTap, events::showStar, events::showEatParticle})
            Messenger::DispatchEvent(world, name, Vec3(x, 1, 0));
        Messenger::DispatchEvent(world, events::showLean, Vec3(x, 1, 0), true);
        // Short enough that the particle of the first round is still playing when the second asks
        // for it. It therefore stays at x = 1, while the tap hint follows to 2.
        StepSeconds(0.25f);
        EXPECT_THAT(hints->tapIndicator->position(), IsAt(x, 1));
        EXPECT_THAT(hints->eatParticle->position(), IsAt(1, 1)) << "it is not moved while it plays";
        EXPECT_NEAR(hints->leanIndicator->localAngle(), 0, 1);
        EXPECT_EQ(hints->object().childCount(), children.value_or(hints->object().childCount()));
        children = hints->object().childCount();
    }
    Messenger::DispatchEvent(world, events::hideTap);
    Messenger::DispatchEvent(world, events::hideLean);
    EXPECT_FALSE(hints->tapIndicator->activeSelf() || hints->leanIndicator->activeSelf());
}

TEST_F(EffectsTest, AStepBarCountsWholePercentsAndSmilesMoreNearTheEnd) {
    LoadLevel("", R"(<Object template="hud/step-progress"/>)");
    auto bar = Find<StepProgressIndicator>("Canvas/StepProgress");
    // Joins the names of all the smiles that are on, so two at once or none at all fail the
    // comparison as well.
    auto face = [&] {
        std::string shown;
        for (auto smile : {bar->smile1, bar->smile2, bar->smile3})
            if (smile->object().activeSelf()) shown += smile->object().name;
        return shown;
    };
    EXPECT_EQ(face(), "smile1");

    bar->ShowProgress();
    StepSeconds(0.1f);
    // Taken in the middle of growing. One frame after the second call the scale may be larger, but
    // not smaller.
    const Vec3 halfway = bar->background->object().localScale();
    bar->ShowProgress();  // Already on its way: it must not start again from nothing.
    Step();
    EXPECT_GE(bar->background->object().localScale().x, halfway.x);

    struct Case {
        float fill;
        std::string_view text, face;
    };
    // Percentages are cut, not rounded: 0.795 gives 79% and 0.999 gives 99%, so the bar does not
    // claim 100% too early. The values also pick one face each.
    for (auto [fill, text, smile] :
         {Case{0.5f, "50%", "smile1"}, Case{0.795f, "79%", "smile2"}, Case{0.999f, "99%", "smile3"}}) {
        bar->SetProgressTo(fill, 1);
        // A little longer than the 1 s that the fill is given, so the text has reached its last
        // value.
        StepSeconds(1.1f);
        EXPECT_EQ(bar->text->text(), text);
        EXPECT_EQ(face(), smile) << fill;
    }

    bool hidden = false;
    bar->HideProgress([&] { hidden = true; });
    StepSeconds(0.4f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(bar->background->object().activeSelf());
    bar->ResetProgress();
    EXPECT_EQ(bar->text->text(), "0%");
    EXPECT_EQ(face(), "smile1");
}

TEST_F(EffectsTest, ABuiltBarHasOnlyTheIconsThatThereArePicturesFor) {
    LoadLevel("");
    auto heart = LoadSprite(world, "common/particles/heart");
    // There are pictures for numbers 1 and 3, and their keys use two different separators, "/" and
    // "#". Both must be found.
    DyIconsConfig config{
        {"hats", "hat"}, "hatBar", {{"hats/hat1", heart}, {"hats#hat3", heart}}, DyIcons::Direction::Horizontal};
    auto bar = DyIcons::CreateIcons(world, config);
    ASSERT_EQ(bar->object().childCount(), 2);
    // Icons are named after the number of their picture, not their place in the bar: the second
    // child is icon_3, as there is no picture 2.
    EXPECT_EQ(bar->Find<Image>("icon_3/Icon")->sprite(), heart);
    // Each icon takes 130 and the bar adds 20 once, so two icons make 280.
    EXPECT_EQ(bar->Get<RectTransform>()->width(), 2 * 130 + 20);

    // A config without pictures still gives a bar, only as high as the fixed 20.
    auto empty = DyIcons::CreateIcons(world, {});
    EXPECT_EQ(empty->Get<RectTransform>()->height(), 20);
    Step();
}

// The first of the four children is the reset button, so hat1 goes to child_2, hat2 to child_3 and
// hat3 to child_4.
TEST_F(EffectsTest, ABarWithAResetButtonNumbersItsIconsFromItsSecondChildOnce) {
    LoadLevel("", R"(<Object name="bar">
                       <DyIconAtlas atlasName="hats" spriteNamePrefix="hat" resetBtn="true"
                                    toggleIconUseGrayIconStyle="true"/>
                       <Repeat i="1..4">
                         <Object name="child_{i}"> <Image/> <ToolIconButton/>
                           <Object name="Icon"><Image/></Object> <Object name="ToggleIcon"><Image/></Object>
                         </Object>
                       </Repeat>
                     </Object>)");
    auto bar = Find<DyIconAtlas>("Canvas/bar");
    const std::vector<std::shared_ptr<Sprite>> pictures = {LoadSprite(world, "common/particles/heart"),
                                                           LoadSprite(world, "common/particles/sparkle"),
                                                           LoadSprite(world, "common/particles/rays")};
    // An empty cache must leave the bar open for a later Init, or its icons would stay without
    // pictures.
    bar->Init({});
    EXPECT_FALSE(bar->Inited()) << "an empty cache does not count";
    bar->Init({{"hats/hat1", pictures[0]}, {"hats/hat2", pictures[1]}, {"hats/hat3", pictures[2]}});
    // The bar is filled by now, so this call is ignored. Otherwise hat1 would show the third
    // picture in the loop below.
    bar->Init({{"hats/hat1", pictures[2]}});
    EXPECT_FALSE(bar->Find<Image>("child_1/Icon")->sprite());
    for (int i = 0; i < 3; ++i) {
        Ref<Object> icon = bar->object().Child(i + 1);
        EXPECT_EQ(icon->Find<Image>("Icon")->sprite(), pictures[static_cast<size_t>(i)]) << icon->name;
        EXPECT_EQ(icon->Find<Image>("ToggleIcon")->sprite(), pictures[static_cast<size_t>(i)]) << icon->name;
        // The grey style uses the same picture as the icon, tinted black at half opacity.
        EXPECT_EQ(icon->Find<Image>("ToggleIcon")->color(), Color(0, 0, 0, 0.5f));
    }
    std::vector<std::string> clicked;
    bar->onIconClick.Add(bar, [&](Ref<Object> icon) { clicked.push_back(icon->name); });
    // Child counts from zero, so index 2 is child_3, the icon of hat2. The event is raised
    // directly, without a tap, and the bar passes the icon's object on to its own listeners.
    bar->object().Child(2)->Require<ToolIconButton>()->onClickEvent.Raise();
    EXPECT_THAT(clicked, ElementsAre("child_3"));
}

TEST_F(EffectsTest, AnIconNamesItsDecoration) {
    LoadLevel("", R"(<Object name="bar"><DyIconAtlas atlasName="Atlas_icon_hat_01"/></Object>)");
    // The decoration's atlas is the icon atlas without "icon_" in its name, and the picture is
    // "hat" with the number added. The markup gives no prefix here.
    EXPECT_EQ(Find<DyIconAtlas>("Canvas/bar")->CacheDecoSpriteKey(3), "Atlas_hat_01/hat3");
}

TEST_F(EffectsTest, AScrollButtonStepsATenthAndStopsAtTheEnd) {
    // The row is 1200 wide in a view of 200, which leaves 1000 to scroll, so a tenth is 100
    // pixels. The buttons lie 300 below the view, clear of it.
    LoadLevel("", R"(
        <Object name="view" at="0 300">
          <ScrollRect content="row"/> <RectTransform size="200 100"/>
          <Object name="row"> <RectTransform anchor="Left" pivot="0 0.5" size="1200 100"/> </Object>
        </Object>
        <Repeat x="-100 | 100" way="LeftBtn | RightBtn">
          <Object at="{x} 0"> <Image/> <Button/> <ScrollButtonController scrollRect="view" direction="{way}"/> </Object>
        </Repeat>)");
    // The first tap goes left from the very start and must stay at 0. Then two steps right reach
    // 0.2 and one step left returns to 0.1.
    for (auto [x, position] : {std::pair(-1.0f, 0.0f), {1.0f, 0.1f}, {1.0f, 0.2f}, {-1.0f, 0.1f}}) {
        Tap({x, 0});
        StepSeconds(0.42f);
        EXPECT_NEAR(Find<ScrollRect>("Canvas/view")->normalizedPosition().x, position, 1e-3);
    }
}

}  // namespace
}  // namespace quillabo
