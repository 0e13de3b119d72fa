/*
 * Drives a scene made of supplied text and one tiny picture through the life of a page: loading
 * screens, input blockers, preloads, praise, sparkles and the way out to the map. The fixture
 * loads that scene before each test, and the tests then step the world and turn counted frames
 * into seconds at 60 a second. Whether input is held is asked in two ways, by InputUtil::isOnUI
 * and by a raycast at the middle of the screen, since a change of scene has to satisfy both. The
 * last two tests load a level with the overlay instead, and work with canvas and world points.
 */
#include "core/audio/audio_manager.h"
#include "core/progress/progress_store.h"
#include "engine/assets/content.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/render/picture_file.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "interaction/touch/input_util.h"
#include "shell/loading/block_layer.h"
#include "shell/loading/loading.h"
#include "shell/overlay_test.h"
#include "shell/pages/base_view.h"
#include "shell/pages/game_page_manager.h"
#include "shell/widgets/page_view.h"

namespace quillabo {

// The smallest page there can be. It only notes that OnLoadingRemoved was called, which is how the
// tests tell a page that exists from one that has started.
class PlainPage : public GamePageManager {
public:
    bool started = false;

private:
    void Init() override {}
    void OnLoadingRemoved() override { started = true; }
};

// The scene text below names the page by this tag, so it has to be registered under it.
QUILLABO_COMPONENT(PlainPage);

namespace {

class PageFramework : public OverlayTest {
protected:
    // The picture and the scene are supplied before LoadNow, because the scene's page preloads the
    // one and LoadNow reads the other. The half second afterwards lets that preload finish before
    // a test begins.
    PageFramework() {
        auto& content = world.Get<Content>();
        content.Supply("streaming/dot.png", EncodePng(Bitmap(4, 2)));
        content.Supply("scenes/Plain.xml", R"(
            <Scene>
              <Object name="Camera" tag="MainCamera"><Camera/></Object>
              <Object name="Canvas" tag="Canvas" layer="UI"><Canvas/></Object>
              <Include file="scenes/rewards.xml"/>
              <Object name="Page"><PlainPage><preLoadTextures path="dot.png" cache="true"/></PlainPage></Object>
            </Scene>)");
        world.Get<Scenes>().LoadNow("Plain");
        StepSeconds(0.5f);
    }

    // Looked up anew at each call, because a change of scene replaces the page and a kept
    // reference turns empty.
    Ref<PlainPage> page() { return world.FindComponent<PlainPage>(); }
};

TEST_F(PageFramework, AChangeOfSceneBlocksInputUntilTheNewPageStarts) {
    for (auto [fast, seconds] : {std::pair(false, 3.9), {true, 1.5}}) {
        const auto old = page();
        auto loading = Loading::Create(world, "Plain", 1);
        loading->isFastLoading = fast;
        // A second request while a screen is up returns that same screen and its own scene is
        // dropped: what arrives below is a new PlainPage, not HomePage.
        EXPECT_EQ(Loading::Create(world, "HomePage", 0), loading);
        const int frames = StepUntil([&] {
            // The old page has to be gone first, or page() might still find that one.
            const bool started = !old && page() && page()->started;
            // Checked on every frame of the wait, so input must stay held up to the frame in which
            // the page starts and be free in that very frame.
            EXPECT_NE(InputUtil::isOnUI(world), started);
            return started;
        });
        EXPECT_NEAR(frames / 60.0, seconds, 0.15);
        Step(2);
        EXPECT_FALSE(loading);
        EXPECT_FALSE(blocked());
    }
    // The entry was marked cache="true", so its sprite is also found in the cache that belongs to
    // the world and not to a page.
    EXPECT_TRUE(BasePageManager::cached(world).loadedSprite.at("dot.png"));
}

TEST_F(PageFramework, EachLookOfTheScreenHasItsOwnHolds) {
    struct Case {
        bool fast, launch;
        float nextDelay;
        // Seconds from the request to the two events, and what is on screen at the first.
        double loadStart, loading;
        bool curtain, studio;
    };
    // The first two rows differ only in nextDelay, 0 and -1, and expect the same times: a negative
    // delay adds nothing and takes nothing away.
    for (const Case& c : {Case{false, false, 0, 1.53, 3.62, true, false},
                          {false, false, -1, 1.53, 3.62, true, false},
                          {true, false, 0, 1.02, 1.17, false, false},
                          {false, true, 2, 1.02, 5.1, false, true}}) {
        // The sound log keeps growing over the rows, so only the difference counts.
        const int jingles = TimesHeard("UI/loading");
        auto loading = Loading::Create(world, "Plain", 1);
        loading->isFastLoading = c.fast;
        loading->isLaunchLoading = c.launch;
        loading->nextDelay = c.nextDelay;
        bool started = false, holding = false;
        loading->OnLoadStart.Add(world.root(), [&] { started = true; });
        loading->OnLoading.Add(world.root(), [&] { holding = true; });

        const int toStart = StepUntil([&] { return started; });
        EXPECT_NEAR(toStart / 60.0, c.loadStart, 0.05);
        EXPECT_EQ(loading->transitionAnim->activeSelf(), c.curtain);
        EXPECT_EQ(loading->studioAnim->activeSelf(), c.studio);
        EXPECT_EQ(TimesHeard("UI/loading") - jingles, c.studio ? 1 : 0);
        // The second wait counts from the first event, so the two are added: in the first row
        // about 92 frames to the start and 125 more make 217, or 3.62 seconds.
        EXPECT_NEAR((toStart + StepUntil([&] { return holding; })) / 60.0, c.loading, 0.05);
        // The next row needs a screen of its own, and Create would hand back this one while it is
        // up. The listeners also hold references to flags that end with this turn of the loop.
        StepUntil([&] { return !loading; });
    }
}

TEST_F(PageFramework, AScreenWithNowhereToGoStaysUntilItIsRemoved) {
    const auto old = page();
    // With no scene named, the start is still announced, but the old page stays and nothing takes
    // the screen away except Remove.
    auto loading = Loading::Create(world, "", 0);
    bool started = false;
    loading->OnLoadStart.Add(world.root(), [&] { started = true; });
    StepSeconds(5);
    EXPECT_TRUE(started);
    EXPECT_TRUE(old);
    EXPECT_EQ(Loading::current(world), loading);
    EXPECT_TRUE(InputUtil::isOnUI(world));
    EXPECT_TRUE(blocked());

    // Its listeners see it gone while input is still held.
    std::optional<bool> stillHeld;
    loading->OnRemoved.Add(world.root(), [&] {
        EXPECT_FALSE(Loading::current(world));
        stillHeld = InputUtil::isOnUI(world);
    });
    loading->Remove();
    StepSeconds(0.5f);
    EXPECT_EQ(stillHeld, true);
    EXPECT_FALSE(loading);
    EXPECT_FALSE(InputUtil::isOnUI(world));
    EXPECT_FALSE(blocked());
}

TEST_F(PageFramework, BlockersGoNewestFirstAndMayBeGoneAlready) {
    BlockLayer::Show(world);
    BlockLayer::Show(world);
    // The first removal claims the newest blocker but waits half a second, the second takes the
    // older one at once, and the third finds none left and does nothing. So the screen is still
    // covered at 0.4 seconds and free at 0.6.
    BlockLayer::Remove(world, 0.5f);
    BlockLayer::Remove(world);
    BlockLayer::Remove(world);
    StepSeconds(0.4f);
    EXPECT_TRUE(blocked());
    StepSeconds(0.2f);
    EXPECT_FALSE(blocked());

    BlockLayer::Show(world);
    BlockLayer::Show(world);
    // Destroyed behind the layer's back. The next Remove is spent on this blocker, so the older
    // one goes on covering the screen.
    world.root().GetAllInChildren<BlockLayer>().back()->object().Destroy();
    Step();
    BlockLayer::Remove(world);
    Step(2);
    EXPECT_TRUE(blocked()) << "the older one is not taken in its place";
}

// Four entries: one picture that exists, one missing from each of the two folders, and a sheet
// whose parts are stored as path#part. The two misses end differently: the one from Resources
// leaves an empty entry, the other leaves no entry at all.
TEST_F(PageFramework, APreloadEndsAlsoWhenPicturesAreMissing) {
    Load(R"(<Object name="view"><BaseView>
              <preLoadTextures path="dot.png" pivot="0 0" cache="true"/>
              <preLoadTextures path="nothing.png"/>
              <preLoadTextures path="common/nothing" folder="Resources"/>
              <preLoadTextures path="common/progress" folder="Resources" type="Sprites"/>
            </BaseView></Object>)");
    auto view = Find<BaseView>("view");
    int ends = 0;
    // Counted rather than flagged, so that an end announced twice would show.
    view->OnPreloaded.Add(view, [&] { ++ends; });
    view->StartPreLoad();
    EXPECT_FALSE(view->isPreloaded());
    StepSeconds(0.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(view->loadedSprite.at("dot.png")->pivot(), IsAt(0, 0));
    EXPECT_TRUE(view->loadedSprite.at("common/progress#fill"));
    EXPECT_FALSE(view->loadedSprite.at("common/nothing"));
    EXPECT_FALSE(view->loadedSprite.contains("nothing.png"));

    auto image = view->object().Add<Image>();
    // The missing file comes second on purpose: the image then has a sprite to lose, and must end
    // up without one.
    for (auto [file, found] : {std::pair("dot.png", true), {"nothing.png", false}}) {
        view->Run(view->LoadSpriteAndReplace(file, image));
        Step(3);
        EXPECT_EQ(bool(image->sprite()), found);
    }
}

TEST_F(PageFramework, APreloadWithNothingToLoadEndsAtOnceOrAfterItsPause) {
    Load(R"(<Object name="empty"><BaseView/></Object>
            <Object name="held"><BaseView> <preLoadTextures path="dot.png"/> </BaseView></Object>)");
    auto empty = Find<BaseView>("empty");
    empty->StartPreLoad();
    EXPECT_TRUE(empty->isPreloaded());

    auto held = Find<BaseView>("held");
    // An empty entry under a name that could be loaded. If the preload fetched it again, the
    // sprite would take the place of the null.
    held->loadedSprite["dot.png"] = nullptr;
    held->StartPreLoad();
    StepSeconds(0.05f);
    EXPECT_FALSE(held->isPreloaded());
    StepSeconds(0.1f);
    EXPECT_TRUE(held->isPreloaded());
    EXPECT_FALSE(held->loadedSprite.at("dot.png")) << "what was there is not loaded again";
}

// Eight calls, three sounds. Calls made while a voice is speaking are dropped, not queued, which
// is why the waits of four seconds stand between the groups.
TEST_F(PageFramework, PraiseTakesTurnsAndNeverTalksOverAVoice) {
    page()->PlayRandomAwardSoundImmediately();
    page()->PlayRandomAwardSoundImmediately();
    page()->PlayLongAwardImmediately(1);
    for (int i = 0; i < 2; ++i) {
        StepSeconds(4);
        page()->PlayRandomAwardSound();
    }
    StepSeconds(4);
    // Indices 0 and 16 give no sound. They come before 15, so had either spoken, 15 would have
    // been silenced and the list below would differ.
    for (int index : {0, 16, 15}) page()->PlayLongAwardImmediately(index);
    EXPECT_THAT(Logged(LogKind::Sound),
                ElementsAre("voice_award/award2", "voice_award/award5", "voice_award/longaward15_that'sbeautiful"));
}

TEST_F(PageFramework, SparklesTakeTurnsAndCopiesGoAway) {
    // Three sparkles are used in turn, so the fourth call comes round to the first and moves it to
    // x = 4.
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) page()->PlaySmallParticleAt(Vec3(x, 0, 0));
    EXPECT_THAT(Find("SmallPars/sparkle_1")->position(), IsAt(4, 0));
    EXPECT_TRUE(Find<ParticleSystem>("SmallPars/sparkle_3")->isPlaying());

    const int objects = world.root().childCount();
    // With true a copy is made under the root instead, and it removes itself within a second and a
    // half.
    page()->PlaySmallParticleAt(Vec3(0), true);
    EXPECT_EQ(world.root().childCount(), objects + 1);
    StepSeconds(1.5f);
    EXPECT_EQ(world.root().childCount(), objects);
}

TEST_F(PageFramework, ACompletedLevelIsCountedAndLeadsToTheMap) {
    page()->SetLevelComplete();
    StepSeconds(1.9f);
    EXPECT_TRUE(blocked());
    StepSeconds(7);
    EXPECT_EQ(world.Get<Scenes>().activeName(), "MapPage");
    EXPECT_EQ(ProgressStore::instance(world).GetLvCompleteCount(), 1);
}

// The window is 400 high and the pages lie 400 apart, so page 2, counted from 0, needs the content
// moved by 800. The dots stand at -300 on the canvas, which is -3 in world units, and a tap 0.6 to
// the right of the middle meets the third.
TEST_F(PageFramework, APagedViewHasOneDotAPageAndFollowsATapOnOne) {
    LoadLevel("", R"(<Object name="view"><RectTransform size="400 400"/><Image/>
                       <PageView content="pages" horizontal="false" vertical="true" pageIndicator="../dots"/>
                       <Object name="pages"><RectTransform anchor="Top" size="400 1200"/>
                         <Repeat y="0 | -400 | -800"><Object at="0 {y}"><RectTransform anchor="Top"/></Object></Repeat>
                       </Object>
                     </Object>
                     <Object name="dots" at="0 -300">
                       <PageIndicator defaultState="map/dot" selectedState="map/dot-current" space="8"/>
                     </Object>)");
    auto view = Find<PageView>("Canvas/view");
    view->Init();
    Step(2);
    ASSERT_EQ(Find("Canvas/dots")->childCount(), 3);
    Tap({0.6f, -3});
    StepSeconds(1);
    EXPECT_THAT(view->content->anchoredPosition(), IsAt(0, 800));
    EXPECT_EQ(Find("Canvas/dots")->Child(2)->Require<Image>()->sprite()->name(), "map/dot-current");

    // The finger goes down by three units, or 300 of the page's 400, which is enough to turn back
    // from page 2 to page 1.
    Press({0, 1.5f});
    DragTo({0, -1.5f});
    Release();
    EXPECT_EQ(view->currentPage(), 1);
}

TEST_F(PageFramework, TheMoreGamesSpriteBouncesWithoutCreeping) {
    LoadLevel(R"(<Object name="more" scale="2"><BoxCollider size="1 1"/><MoreGameAnim/></Object>
                 <Object name="gone"><MoreGameSpriteButton/></Object>)");
    EXPECT_FALSE(world.Find("gone"));
    // Each tap falls into the bounce of the one before. A bounce grows by 7 percent, from 2 to
    // 2.14; if it started from the current size instead of the resting one, three would reach
    // about 2.45 and never come back to 2.
    for (int i = 0; i < 3; ++i) {
        Tap({0, 0});
        Step(9);
    }
    EXPECT_NEAR(Find("more")->localScale().x, 2.14f, 0.01f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Find("more")->localScale().x, 2);
}

}  // namespace
}  // namespace quillabo
