/*
 * Drags a sprite by simulated pointer input over two targets and checks its motion, the order of
 * its events, its hover and drop probes, and the sounds and particles tied to the drag. The
 * fixture's scene holds the tool, the targets with their indicators, and a small lid in front of
 * the tool. Most tests grab the tool at home, move it, release it and compare the diary, which
 * notes an event repeated in a row once. A drag starts one step after the press, so tests that
 * need it running use Grab.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/audio_util.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/touch/input_util.h"
#include "interaction/touch/sprite_drag_effect.h"
#include "interaction/touch/sprite_drag_hover_listener.h"
#include "pointer_test.h"

namespace quillabo {
namespace {

class SpriteDragTest : public PointerTest<> {
protected:
    // The lid covers x from 0.3 to 0.5 and lies nearer to the camera than the tool, while the
    // targets lie behind it. The second text is pasted inside the tool's element, for further
    // components or children.
    void Tool(std::string_view settings = "", std::string_view beside = "") {
        Stage(fmt::format(R"(
            <Object name="tool" at="0 -3">
              <Sprite/> <BoxCollider/> <SpriteDrag sendHoverEvent="true" dragChangeOrder="10" {}/>
              <SpriteDragHoverListener specifiedTargets="a, b" specifiedTargetIndicators="markA, markB"/> {}
            </Object>
            <Object name="a" at="-2 0 1"><BoxCollider/></Object> <Object name="markA" active="false"/>
            <Object name="b" at="2 0 1"><BoxCollider/></Object> <Object name="markB" active="false"/>
            <Object name="lid" at="0.4 -3 -1"><BoxCollider size="0.2 0.2"/></Object>)",
                          settings, beside));
        drag = Find<SpriteDrag>("tool");
        hover = Find<SpriteDragHoverListener>("tool");
    }
    void WatchTargets() {
        Watch(hover->callBack.OnHoverEnterEvent, "enter");
        Watch(hover->callBack.OnHoverInEvent, "in");
        Watch(hover->callBack.OnHoverExitEvent, "exit");
        Watch(hover->callBack.OnHoverOutEvent, "out");
        Watch(hover->callBack.OnDropEvent, "drop");
        Watch(hover->callBack.OnDropInEvent, "dropIn");
        Watch(hover->callBack.OnDropOutEvent, "dropOut");
    }
    // Places the tool at once instead of letting it ease towards the finger, then moves the finger
    // there too, or the drag would pull the tool back. The three frames give the hover probe time
    // to notice.
    void JumpTo(Vec2 point) {
        drag->object().setPosition({point, 0});
        CarryTo(point, 3);
    }
    int order() { return Find<SpriteRenderer>("tool")->sortingOrder; }

    static constexpr Vec2 home{0, -3}, a{-2, 0}, b{2, 0};
    static constexpr auto glides = R"(releaseAutoBack="true" backEffect="TweenPosition")";
    Ref<SpriteDrag> drag;
    Ref<SpriteDragHoverListener> hover;
};

TEST_F(SpriteDragTest, RaisesItsEventsInOrderAndKeepsItsPlaceUnderTheFinger) {
    Tool(glides);
    Watch(drag->OnPrevBeginDragAction, "prev");
    Watch(drag->OnBeginDragAction, "begin");
    Watch(hover->callBack.OnHoverOutEvent, "hover");
    Watch(drag->OnDragAction, "drag");
    Watch(drag->OnTweenStartAction, "leave");
    Watch(hover->callBack.OnDropEvent, "drop");
    Watch(drag->OnEndDragAction, "end");
    Watch(drag->OnTweenBackAction, "back");
    Watch(drag->OnTweenBackActionOnce, "once");

    PressAt(home + Vec2(0, 0.3f));
    // The press alone raises nothing; the drag begins on the following step.
    EXPECT_EQ(TakeDiary(), "");
    Step();
    EXPECT_EQ(TakeDiary(), "prev begin hover drag");
    CarryTo({1, 2}, 1);
    // The finger holds the tool 0.3 above its centre, so the goal is (1, 1.7), which is (1, 4.7)
    // away from home. One frame covers 0.32 of that way.
    EXPECT_THAT(drag->position(), IsAt(0.32f, -3 + 4.7f * 0.32f));
    Step(30);
    EXPECT_THAT(drag->position(), IsAt(1, 1.7f));
    TakeDiary();
    Release();
    // The raised order is kept while the tool glides home, so that it does not slip behind other
    // sprites on the way.
    EXPECT_EQ(order(), 10);
    StepSeconds(1);
    EXPECT_EQ(TakeDiary(), "leave drop end back once");
    // Listeners of this event are dropped after it has been raised once.
    EXPECT_TRUE(drag->OnTweenBackActionOnce.empty());
}

TEST_F(SpriteDragTest, BackEffects) {
    struct Case {
        const char *effect, *events;
        bool survives;
    };
    for (auto [effect, events, survives] : {Case{"None", "", true},
                                            {"Immediately", "", true},
                                            {"TweenPosition", "back", true},
                                            {"TweenScale", "back", true},
                                            {"ScaleDestroy", "back", false},
                                            {"FadeOutDestroy", "back", false},
                                            {"Destroy", "", false}}) {
        SCOPED_TRACE(effect);
        // Scale and depth are changed as well, so that the return has more to restore than the
        // position.
        Tool(fmt::format(R"(releaseAutoBack="true" backEffect="{}" dragChangeScale="1.2" dragOffsetZ="-2")", effect));
        Watch(drag->OnTweenBackAction, "back");
        Grab(home);
        CarryTo({1, 2});
        EXPECT_NEAR(drag->object().localScale().x, 1.2f, 1e-4);
        Release();
        StepSeconds(1);
        EXPECT_EQ(TakeDiary(), events);
        // The reference turns false once the object is destroyed. For those effects there is
        // nothing further to read.
        ASSERT_EQ(bool(drag), survives);
        if (!survives) continue;
        // Compared with z included, so an offset of -2 that was left behind would show.
        EXPECT_EQ(drag->position(), Vec3(home, 0));
        EXPECT_EQ(drag->object().localScale(), Vec3(1));
        EXPECT_EQ(order(), 0);
        EXPECT_TRUE(drag->enabled() && drag->canDrag());
    }
}

TEST_F(SpriteDragTest, SentBackBeforeItsFirstDragItStaysAsItIs) {
    using enum DragBase::DragBackEffect;
    for (auto effect : {Immediately, TweenPosition, TweenScale}) {
        Tool();
        // No drag has noted a home pose yet. Returning to an unset one would move the tool to the
        // origin or change its scale.
        drag->BackPosition(effect, 0.5f);
        StepSeconds(1);
        EXPECT_EQ(drag->position(), Vec3(home, 0));
        EXPECT_EQ(drag->object().localScale(), Vec3(1));
    }
}

TEST_F(SpriteDragTest, PressesThatDoNotCount) {
    Tool();
    auto takes = [&](Vec2 point) {
        Grab(point);
        bool dragging = drag->isDragging();
        Release();
        return dragging;
    };
    // This point is under the lid. The press is refused while dragIgnoreTop has its default, and
    // goes through once it is false.
    EXPECT_FALSE(takes({0.4f, -3}));
    drag->dragIgnoreTop = false;
    EXPECT_TRUE(takes({0.4f, -3}));
    // The flag belongs to the world and blocks every press while it is set, so it is cleared again
    // before the next check.
    InputUtil::isOnUI(world) = true;
    EXPECT_FALSE(takes(home));
    InputUtil::isOnUI(world) = false;

    bool allowed = false;
    drag->DragValidCheckEvent.Add(drag, [&] { return allowed; });
    Grab(home);
    EXPECT_FALSE(drag->canDrag());
    allowed = true;
    // The finger is still down from the refused press. As soon as the check agrees, the drag
    // begins without a new press.
    Step();
    EXPECT_TRUE(drag->isDragging());
}

TEST_F(SpriteDragTest, GoesHomeWhenFocusIsLostOrTheFingerLiftsBesideAnother) {
    Tool(glides);
    using enum InputEvent::Kind;
    // In the second ending another finger goes down first, and the dragging finger lifts while
    // that one still rests on the screen. The first ending gives the focus back so that the next
    // round can start.
    std::vector<InputEvent> endings[] = {{{FocusLost}, {FocusGained}},
                                         {{Down, {9, 9}, 1}, {Up, OnScreen(a), 0}, {Up, {9, 9}, 1}}};
    for (const auto& ending : endings) {
        Push({Down, OnScreen(home), 0});
        Step();
        Push({Move, OnScreen(a), 0});
        Step(30);
        EXPECT_THAT(drag->position(), IsAt(-2, 0));
        for (const InputEvent& event : ending) Push(event);
        StepSeconds(1);
        EXPECT_THAT(drag->position(), IsAt(0, -3));
    }
}

TEST_F(SpriteDragTest, HoversAndDrops) {
    Tool();
    WatchTargets();
    Grab(home);
    // The first target's indicator lights up when the drag begins, before anything is hovered.
    EXPECT_TRUE(Find("markA")->activeSelf());
    for (Vec2 point : {a, b, home, a}) JumpTo(point);
    Release();
    // Going straight from a to b raises a new enter without an exit between them. The exit comes
    // when the tool is over nothing, at home.
    EXPECT_EQ(TakeDiary(), "out enter in enter in exit out enter in drop dropIn");
    EXPECT_FALSE(Find("markA")->activeSelf());

    // The drop probe now looks on layer Zone, where neither target is placed, so a release right
    // over a counts as a miss.
    drag->dropRayCastMask = Layer::Zone;
    Grab(a);
    Release();
    EXPECT_EQ(TakeDiary(), "drop dropOut");
}

TEST_F(SpriteDragTest, SentHomeAtOnceItIsDroppedAtHome) {
    Tool(R"(releaseAutoBack="true" backEffect="Immediately")");
    WatchTargets();
    Grab(home);
    JumpTo(a);
    Release();
    // The tool is already home when the drop is probed, so the release over a brings a drop
    // without a dropIn.
    EXPECT_EQ(TakeDiary(), "out enter in drop");
}

TEST_F(SpriteDragTest, ADestroyedTargetIsNeverExited) {
    Tool();
    Grab(home);
    JumpTo(a);
    Find("a")->Destroy();
    Step();
    // Listening starts after the target is gone, so the diary holds just the aftermath: an out,
    // with no exit for an object that no longer exists.
    WatchTargets();
    Step(2);
    EXPECT_EQ(TakeDiary(), "out");
}

TEST_F(SpriteDragTest, APauseFreezesAndSilencesTheToolUntilItIsSentBack) {
    AudioUtil::Init(world, "level1");
    Tool(glides, R"(<SpriteDragEffect sounds="rub" draggingLoopSound="stirLoop"/>)");
    auto looping = [&](const char* path) { return bool(AudioManager::Instance(world).GetMusicByPath(path)); };
    Grab(home);
    JumpTo(a);
    EXPECT_TRUE(looping("loops/rub") && looping("loops/stir"));

    drag->PauseDragState();
    // The finger moves on to b, but the paused tool stays at a, and even the release does not send
    // it home.
    CarryTo(b);
    Release();
    EXPECT_THAT(drag->position(), IsAt(-2, 0));
    EXPECT_FALSE(looping("loops/rub") || looping("loops/stir"));

    drag->EndDragAndBackPosition();
    StepSeconds(1);
    // Asks for the return a second time. The log below has a single put-down sound, so the
    // repeated call adds none.
    drag->BackPosition();
    StepSeconds(1);
    EXPECT_THAT(drag->position(), IsAt(0, -3));
    EXPECT_EQ(order(), 0);
    EXPECT_THAT(Logged(LogKind::Sound), ElementsAre("fx/pick-up", "loops/stir", "loops/rub", "fx/put-down"));
}

TEST_F(SpriteDragTest, AZoneHoldsItIn) {
    // The pasted text closes the tool's element early and opens the pen, which the scene's own
    // closing tag then ends.
    Tool("", R"(<SpriteDragZone dragZone="pen" dragZoneRayCastMask="Zone"/></Object>
                <Object name="pen" at="0 -3 5" layer="Zone"><BoxCollider size="4 1"/>)");
    Grab(home);
    CarryTo({-1, -3});
    // The pen spans y from -3.5 to -2.5, so this goal is outside. The tool stays at its last place
    // inside and does not slide up to the edge.
    CarryTo({-1, 3});
    EXPECT_THAT(drag->position(), IsAt(-1, -3));
}

TEST_F(SpriteDragTest, ProbesReachAsFarAsTheirShapes) {
    struct Case {
        const char* probe;
        float angle;
        Vec2 fromTarget;
        bool hits;
    };
    constexpr auto circle = R"(triggerType="Circle" triggerRadius="1")";
    constexpr auto bar = R"(triggerType="Range" triggerRange="1 0.1")";
    // Targets are 1 wide, so they reach 0.5 from their centre. A bare point misses at 0.6, and a
    // circle of radius 1 touches at 1.4. At (1.3, 1.3) the corner is 0.8 away in both directions,
    // about 1.13 in all, and is missed. The range gives half sizes: the bar reaches 1 + 0.5 = 1.5
    // along its length and 0.6 across it, and it turns with the tool.
    for (auto [probe, angle, fromTarget, hits] : {Case{"", 0, {0.6f, 0}, false},
                                                  {circle, 0, {1.4f, 0}, true},
                                                  {circle, 0, {1.3f, 1.3f}, false},
                                                  {bar, 0, {1.4f, 0}, true},
                                                  {bar, 0, {1.6f, 0}, false},
                                                  {bar, 0, {0, 1.4f}, false},
                                                  {bar, 90, {0, 1.4f}, true},
                                                  {bar, 90, {1.4f, 0}, false}}) {
        SCOPED_TRACE(fmt::format("{} turned {} at {} {}", probe, angle, fromTarget.x, fromTarget.y));
        Tool(probe);
        drag->object().setLocalAngle(angle);
        Grab(home);
        JumpTo(a + fromTarget);
        // The listeners are added after the jump, so the diary holds the events of the next step
        // and of the release alone.
        Watch(hover->callBack.OnHoverInEvent, "in");
        Watch(hover->callBack.OnDropInEvent, "dropIn");
        Step();
        Release();
        EXPECT_EQ(TakeDiary(), hits ? "in dropIn" : "");
    }
}

TEST_F(SpriteDragTest, OnlyTheFirstDragSpeaksAndNeverOverAnotherVoice) {
    AudioUtil::Init(world, "level1");
    // The count runs over the world's whole log, so it grows across the drags below instead of
    // starting afresh.
    auto timesSpoken = [&] {
        Grab(home);
        Release();
        return std::ranges::count(Logged(LogKind::Sound), "level1/clickShampooVo");
    };
    constexpr auto speaks = R"(<SpriteDragEffect startDragVoice="clickShampooVo"/>)";
    Tool("", speaks);
    EXPECT_EQ(timesSpoken(), 1);
    // Ten seconds later the voice is no longer in the way, so the unchanged count comes from this
    // being the tool's second drag.
    StepSeconds(10);
    EXPECT_EQ(timesSpoken(), 1);

    Tool("", speaks);
    // A freshly loaded tool would speak on its first drag, but another voice is playing, and its
    // own is left out.
    Find<SpriteDragEffect>("tool")->PlayVoice("willAddWaterVo");
    EXPECT_EQ(timesSpoken(), 1);
    StepSeconds(10);
    // Loaded again and with silence around it, the tool speaks, so being first is counted for each
    // loaded tool.
    Tool("", speaks);
    EXPECT_EQ(timesSpoken(), 2);
}

TEST_F(SpriteDragTest, ParticlesFollowTheDragAndStopHoweverItEnds) {
    AudioUtil::Init(world, "level1");
    std::function<void()> endings[] = {[&] { Release(); }, [&] { drag->PauseDragState(); },
                                       [&] { drag->setEnabled(false); }};
    for (const auto& end : endings) {
        // The effect component is given no settings here; it finds the two particle systems by the
        // names of the tool's children.
        Tool("", R"(<SpriteDragEffect/>
                    <Object name="draggingPar"><ParticleSystem loop="true" rate="60"/></Object>
                    <Object name="hoveringPar"><ParticleSystem loop="true" rate="60"/></Object>)");
        auto playing = [&] {
            return std::pair(Find<ParticleSystem>("tool/draggingPar")->isPlaying(),
                             Find<ParticleSystem>("tool/hoveringPar")->isPlaying());
        };
        Grab(home);
        // The way home between the targets checks that the hover particles stop over empty ground
        // and start again at b, while the drag particles play throughout.
        for (Vec2 point : {a, home, b}) {
            JumpTo(point);
            EXPECT_EQ(playing(), std::pair(true, point != home));
        }
        end();
        Step(3);
        EXPECT_EQ(playing(), std::pair(false, false));
        // Lifts the finger that pausing or disabling left down, so that the next round begins with
        // a new press.
        Release();
    }
}

}  // namespace
}  // namespace quillabo
