/*
 * Tests the verbs of a recipe step in a small level built from markup. An open-ended step sits in
 * the level's shell; it readies the tools, reports that it has begun and then waits, while the
 * tests start verbs on it as routines. Touches are given as world points and turned into screen
 * points, and the outcome is read from slots, tools, hints and collected progress. A parameterised
 * test ends the step instead, to check what the shell does next.
 */
#include "levels/recipe_step.h"

#include "core/events/messenger.h"
#include "core/progress/progress_store.h"
#include "engine/render/camera.h"
#include "interaction/touch/sprite_drag_effect.h"
#include "levels/level_page_manager.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/loading/block_layer.h"
#include "shell/loading/loading.h"
#include "support/world_test.h"

namespace quillabo {

/// A recipe that lasts until a test ends it, and lends the test its verbs.
struct OpenStep final : RecipeStep {
    using RecipeStep::DragOnto, RecipeStep::GetSlot, RecipeStep::InitTools, RecipeStep::OpenLid, RecipeStep::Pour,
        RecipeStep::Rub, RecipeStep::RubUntil, RecipeStep::Swipe, RecipeStep::TargetOf, RecipeStep::TargetsOf,
        RecipeStep::Tools;

    // The tools are readied before begun is set, so a test that waits for begun finds them in
    // place. The flow then idles until over is set, since its end makes the shell hand over to the
    // next scene.
    Routine GameFlow() override {
        InitTools(Tools::AsPlaced);
        begun = true;
        co_await Until([this] { return over; });
    }

    bool begun = false, over = false;
};
QUILLABO_COMPONENT(OpenStep);

namespace {

// Each {0} becomes the level number, so level 2 uses Level2.Gaming; a literal brace added here
// would have to be doubled. patch_1 states its target as an attribute, while patch_2 has one
// nested under its picture, so the rubs meet both forms.
constexpr std::string_view recipe = R"(
    <Include file="scenes/level-shell.xml"/>
    <Object name="Page"> <Level{0}.LevelPageManager/> </Object>
    <Object name="GameView">
      <Level{0}.GameViewController/>
      <Object name="Gaming" template="level/gaming">
        <Level{0}.Gaming makeSlimeStep1="step" hiddenTouch="hiddenTouch" bigHiddenTouch="bigHiddenTouch"/>
        <Object name="step">
          <OpenStep slime="slime"/>
          <Object name="jar" template="level/tool" at="0 2" active="true">
            <Object name="lid"/>
            <Object name="pour"> <Sprite image="common/white"/> </Object>
          </Object>
          <Object name="bare" at="3 2"> <SpriteDrag/> <BoxCollider/> </Object>
          <Object name="spare" template="level/tool" at="-3 2"/>
          <Object name="slime">
            <Rig>
              <Ingredient name="patch_1" image="common/white" at="-2 0" target="1 1"/>
              <Ingredient name="patch_2" at="2 0">
                <Display image="common/white"> <Object template="level/target"/> </Display>
              </Ingredient>
            </Rig>
          </Object>
        </Object>
      </Object>
    </Object>)";

class RecipeStepTest : public WorldTest {
protected:
    void Begin(int level = 1) {
        Load(fmt::format(recipe, level));
        step = Find<OpenStep>("GameView/Gaming/step");
        jar = step->Find("jar");
        StepUntil([&] { return step->begun; });
        // Listening starts after the step has begun, so the list holds what the test's own verbs
        // report.
        Messenger::AddListener(events::setProgress, step,
                               [this](const std::string&, float p) { progress.push_back(p); });
    }

    Vec2 OnScreen(Vec2 point) { return Camera::Main(world)->WorldToScreen(Vec3(point, 0)); }
    // Leaves the finger down at the destination. The frame between press and move lets the grab
    // take effect before the carry starts.
    void Carry(Vec2 to) {
        PressScreen(OnScreen(jar->position()));
        Step();
        MoveScreen(OnScreen(to));
    }
    void Finish(RoutineHandle verb) {
        StepUntil([&] { return !verb.running(); });
    }
    BaseGameUIController& overlay() { return *LevelPageManager::Instance(world)->uiController(); }

    Ref<OpenStep> step;
    Ref<Object> jar;
    std::vector<float> progress;
};

struct HandOver {
    int level;
    float delay;
};
class LevelShellTest : public RecipeStepTest, public ::testing::WithParamInterface<HandOver> {};
INSTANTIATE_TEST_SUITE_P(, LevelShellTest, ::testing::Values(HandOver{1, 0.2f}, HandOver{2, 1.0f}, HandOver{3, 0.2f}));

TEST_P(LevelShellTest, HandsOverToSlimePlayAndOverwritesTheStoredLevel) {
    auto [level, delay] = GetParam();
    // A stored 9 is higher than any level reached here; ending level 1 must still write 2 over it.
    ProgressStore::instance(world).currentLv = 9;
    Begin(level);
    EXPECT_EQ(LevelPageManager::Instance(world)->currentLevelIndex, level);
    EXPECT_THAT(Logged(LogKind::Info), Contains(fmt::format("currentLevelName: Level{}", level)));

    step->over = true;
    Step();
    Ref<Loading> loading = Loading::current(world);
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->nextScene, "Level4");
    EXPECT_EQ(loading->delay, delay);
    EXPECT_TRUE(loading->isFastLoading);
    EXPECT_THAT(Logged(LogKind::Pref), ElementsAre(fmt::format("CurrentLv {}", level + 1)));
    EXPECT_THAT(world.root().GetAllInChildren<BlockLayer>(Among::All), IsEmpty())
        << "the view preloads behind a blocker that must go again";
}

TEST_F(RecipeStepTest, ToolsWaitUnarmedAndAreHiddenOnlyWhereTheLevelAsks) {
    Begin();
    Ref<Object> bare = step->Find("bare"), spare = step->Find("spare");
    auto drag = bare->Require<SpriteDrag>();
    auto area = bare->Require<Collider>();
    EXPECT_FALSE(area->enabled());
    EXPECT_TRUE(area->isTrigger);
    EXPECT_EQ(bare->layer, Layer::SpriteDrag);
    EXPECT_EQ(drag->dragRayCastMask, LayerMask(Layer::SpriteDrag));
    EXPECT_EQ(drag->dropRayCastMask, LayerMask(Layer::HandleTarget));
    EXPECT_TRUE(drag->sendHoverEvent && drag->releaseAutoBack);
    EXPECT_EQ(drag->backEffect, SpriteDrag::DragBackEffect::TweenPosition);
    EXPECT_FALSE(drag->touchEnable());
    EXPECT_EQ(drag->dragOffsetZ, -1);
    EXPECT_TRUE(bare->Get<SpriteDragEffect>());
    EXPECT_TRUE(bare->activeSelf() && jar->activeSelf());
    EXPECT_FALSE(spare->activeSelf());

    step->InitTools(OpenStep::Tools::Hidden);
    EXPECT_FALSE(bare->activeSelf() || jar->activeSelf() || spare->activeSelf());
    // A second listener would hear every hover twice, and every rub would fill at twice the rate.
    EXPECT_EQ(bare->GetAllInChildren<SpriteDragHoverListener>(Among::All).size(), 1u);
}

TEST_F(RecipeStepTest, OnlyATapOnTheLidOpensIt) {
    Begin();
    Ref<Object> lid = jar->Child(0);
    ASSERT_EQ(lid->name, "lid");
    RoutineHandle opening = step->Run(step->OpenLid(lid, {.sound = "openlid"}));
    TapScreen(OnScreen({2, 2}));
    StepSeconds(2);
    ASSERT_TRUE(overlay().tapHint());

    // The lid has no offset of its own, so it lies at the jar's (0, 2); the earlier tap was 2
    // units to the side.
    TapScreen(OnScreen({0, 2}));
    EXPECT_FALSE(overlay().tapHint());
    Finish(opening);
    EXPECT_FALSE(lid->activeSelf());
}

TEST_F(RecipeStepTest, APressNearbyIsASwipeAndEndsItsHint) {
    Begin();
    RoutineHandle swipe = step->Run(step->Swipe(jar, {.to = {1, 0}}));
    // The swipe's destination is relative: (1, 0) added to the jar at (0, 2) gives (1, 2).
    EXPECT_THAT(overlay().dragHint().value().to, IsAt(1, 2));
    // Two units off the jar and still enough: a swipe does not need a hit on the tool.
    TapScreen(OnScreen({2, 2}));
    EXPECT_FALSE(swipe.running());
    EXPECT_FALSE(overlay().dragHint());
}

TEST_F(RecipeStepTest, ARubFillsItsSlotInSinglePrecisionStepsAndUsesUpTheTarget) {
    Begin();
    Ref<Slot> slot = step->GetSlot("patch_1");
    Ref<Collider> target = step->TargetOf(slot);
    RoutineHandle rub = step->Run(step->Rub(jar, slot));
    Carry({-2, 0});
    Finish(rub);
    StepSeconds(1);

    // A hundred single-precision additions of 0.01 stop just short of 1, so a fill from 0 needs
    // one more step and reports 101 values.
    EXPECT_EQ(progress.size(), 101u);
    EXPECT_EQ(progress.back(), slot->color.a);
    EXPECT_FALSE(target);
    // The finger has not been lifted, so the jar goes home because the rub is over.
    EXPECT_THAT(jar->position(), IsAt(0, 2));
}

TEST_F(RecipeStepTest, ARubOverSeveralFillsEachSlotEvenWhereTheTargetLiesUnderThePicture) {
    Begin();
    RoutineHandle rub = step->Run(step->Rub(jar, step->TargetsOf("patch_", 2), 4));
    // The second patch is rubbed first: the finger decides which slot fills, not the order of the
    // list. One full patch out of two is half the progress.
    Carry({2, 0});
    StepSeconds(2);
    EXPECT_GE(step->GetSlot("patch_2")->color.a, 1);
    EXPECT_EQ(step->GetSlot("patch_1")->color.a, 0);
    EXPECT_NEAR(progress.back(), 0.5f, 0.021f);

    MoveScreen(OnScreen({-2, 0}));
    Finish(rub);
    EXPECT_NEAR(progress.back(), 1, 0.041f);
}

TEST_F(RecipeStepTest, RubUntilEndsWithTheLastStrokeAndKeepsTheTarget) {
    Begin();
    Ref<Collider> target = step->TargetOf(step->GetSlot("patch_1"));
    int strokes = 0;
    // The condition counts its own calls, so a stroke after the fifth, in the extra frames below,
    // would raise the count to 6.
    RoutineHandle rub = step->Run(step->RubUntil(jar, target, [&] { return ++strokes == 5; }));
    Carry({-2, 0});
    Finish(rub);
    Step(5);
    EXPECT_EQ(strokes, 5);
    // Rub uses up its target, but here it must survive.
    EXPECT_TRUE(target);
}

TEST_F(RecipeStepTest, APourEmptiesTheToolAsItsSlotGrowsIn) {
    Begin();
    Ref<Slot> slot = step->GetSlot("patch_1");
    RoutineHandle pour = step->Run(step->Pour(jar, slot, {.grow = true}));
    // Checked before another frame is stepped: the picture must already be at zero size when the
    // pour starts.
    EXPECT_EQ(slot->currentDisplay()->localScale().x, 0);
    Ref<SpriteRenderer> contents = jar->Find<SpriteRenderer>("pour");
    StepSeconds(1);
    // Part poured, part left: the contents fade as their level sinks.
    EXPECT_GT(contents->fill, 0);
    EXPECT_LT(contents->fill, 1);
    EXPECT_GT(contents->alpha(), 0);
    EXPECT_LT(contents->alpha(), 1);
    // StepUntil returns the frames it took; with one second gone, about 60 more must finish the
    // pour.
    EXPECT_NEAR(StepUntil([&] { return !pour.running(); }), 60, 1);
    EXPECT_EQ(slot->color.a, 1);
    EXPECT_EQ(slot->currentDisplay()->localScale().x, 1);
    EXPECT_EQ(contents->fill, 0);
    EXPECT_EQ(contents->alpha(), 0);
}

}  // namespace
}  // namespace quillabo
