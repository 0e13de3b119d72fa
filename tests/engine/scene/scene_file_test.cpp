/*
 * Builds scenes from templates, includes and repeats held in memory, and checks both the objects
 * that result and the messages for faulty files. Faults found while a file is being built are
 * thrown from Load, whereas errors raised as the finished objects wake are logged as problems and
 * read with TakeProblems. Changing scenes through Scenes takes a third path: the request waits for
 * the next step, and a failure there is logged too.
 */
#include "engine/assets/content.h"
#include "engine/probe.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/world_test.h"

namespace quillabo {

/// Makes a part of its own as it wakes, as a rig makes its bones; the part fails to wake, having no skeleton.
class Sprouting : public Component {
    void Awake() override {
        auto shoot = world().Create("shoot", object());
        // Keeps the component added next asleep until its animation name is set, so that it wakes,
        // and fails, inside this very Awake.
        shoot->SetActive(false);
        shoot->Add<SkeletonAnimation>()->animationName = "idle";
        shoot->SetActive(true);
    }
};
QUILLABO_COMPONENT(Sprouting);

struct SceneFileTest : WorldTest {
    SceneFileTest() {
        content.Supply("templates/jar.xml", R"(<Object name="jar" with.tint="#ffffff" at="1 1">
            <Probe color="{tint}" mask="All -UI"/> <Object name="lid" at="0 1"/> </Object>)");
        content.Supply("templates/loop.xml", "<Object>\n<Object template='loop'/></Object>");
        // The default of 1 for n makes a single bead unless the include says otherwise.
        content.Supply("row.xml", R"(<Group with.n="1"><Repeat i="1..{n}"><Object name="bead{i}"/></Repeat></Group>)");
    }
    Content& content = world.Get<Content>();
};

TEST_F(SceneFileTest, TemplatesIncludesAndRepeatsExpand) {
    // The two lists are walked side by side, which gives a red jar with #ff0000 and a blue one
    // with #0000ff, not four combinations. The Probe in the body adds a partner to the one from
    // the template and leaves its colour and mask alone.
    Load(R"(<Repeat name="red | blue" tint="#ff0000 | #0000ff">
              <Object name="{name}" template="jar" with.tint="{tint}">
                <Probe partner="red"/> <Edit path="lid" active="false"><Include file="row.xml" with.n="3"/></Edit>
              </Object>
            </Repeat>)");
    auto blue = Find<Probe>("blue");
    EXPECT_EQ(blue->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(blue->mask, ~LayerMask(Layer::UI));
    EXPECT_EQ(blue->partner, Find<Probe>("red"));
    // The jar stands at 1 1 and the lid 0 1 above it. The third bead exists because n was passed
    // as 3.
    EXPECT_THAT(Find("blue/lid/bead3")->position(), IsAt(1, 2));
    // Both lids were made inactive, and world.Find passes over such objects, unlike the fixture's
    // own Find above.
    EXPECT_FALSE(world.Find("lid"));
    EXPECT_EQ(Instantiate(world, "jar", blue)->path(), "blue/jar");
}

TEST_F(SceneFileTest, FaultsNameTheFileAndLineAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Object>", "Test.xml:2: Start-end tags mismatch"},
        {"<Object at='1 oops'/>", "Test.xml:2: <Object> at: \"oops\" is not a number"},
        {"<Object><Nonsense/></Object>", "Test.xml:2: <Nonsense> is not a component"},
        {"<Object><Probe colour='#ffffff'/></Object>", "Test.xml:2: <Probe> colour: there is no such field"},
        {"<Object><Probe partner='nobody'/></Object>", "there is no object \"nobody\""},
        {"<Object><Probe onPing='Shout'/></Object>", "has no method Shout"},
        {"<Object template='jar'/><Object template='jar'/><Object><Probe partner='lid'/></Object>", "could be"},
        {"<Object template='jar' with.tilt='1'/>", "has no parameter tilt"},
        {"<Object template='loop'/>", "templates/loop.xml:2: <Object> templates/loop.xml includes itself"},
        {"<Object template='../../secret'/>", "there is no file"},
        {"<Object name='{who}'/>", "there is no variable who"},
        {"<Repeat a='1..999'><Repeat b='1..999'><Object/></Repeat></Repeat>", "too large"},
    };
    size_t entities = world.entityCount();
    for (auto [xml, message] : cases) {
        EXPECT_THAT([&] { Load(std::string("\n") + xml); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
        // Whatever was built before the fault showed must be gone again, or the next case would
        // start from a different count.
        EXPECT_EQ(world.entityCount(), entities) << xml;
    }
}

TEST_F(SceneFileTest, AnErrorAsWhatWasBuiltWakesNamesWhereItWasWritten) {
    content.Supply("templates/puppet.xml",
                   "<Object name='puppet'>\n  <SkeletonAnimation animation='idle'/>\n</Object>");
    // Functions, as the cases differ in how the objects come about. None of them throws; the error
    // ends up in the log.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { Load("\n<Object name='a'>\n<SkeletonAnimation animation='idle'/></Object>"); },
         "a (SkeletonAnimation): scenes/Test.xml:3: <SkeletonAnimation> the skeleton has no file"},
        {[&] { Load("<Object name='stage'><Object template='puppet'/></Object>"); },
         "stage/puppet (SkeletonAnimation): templates/puppet.xml:2: <SkeletonAnimation> the skeleton has no file"},
        {[&] { Instantiate(world, "puppet"); },
         "puppet (SkeletonAnimation): templates/puppet.xml:2: <SkeletonAnimation> the skeleton has no file"},
        {[&] { Load("\n<Object name='tree'><Sprouting/></Object>"); },
         "tree/shoot (SkeletonAnimation): scenes/Test.xml:2: <Object> the skeleton has no file"},
        // Once they are awake, errors are the game's and not the file's.
        {[&] {
             Load("<Object name='later' active='false'><SkeletonAnimation animation='idle'/></Object>");
             Find("later")->SetActive(true);
         },
         "later (SkeletonAnimation): the skeleton has no file"},
    };
    for (const auto& [make, error] : cases) {
        make();
        EXPECT_THAT(TakeProblems(), ElementsAre(error));
    }
}

TEST_F(SceneFileTest, ALoadReplacesAllButWhatIsKeptAndAMissingSceneChangesNothing) {
    Load(R"(<Object name="old"/><Object name="kept"/>)");
    Find("kept")->KeepAcrossScenes();
    content.Supply("scenes/Next.xml", R"(<Scene><Object name="new"/></Scene>)");
    auto& scenes = world.Get<Scenes>();

    scenes.Load("Nowhere");
    Step();
    // The failed load leaves the scene standing, which the search for old shows two lines further
    // down.
    EXPECT_THAT(TakeProblems(), ElementsAre("[World]: there is no file scenes/Nowhere.xml"));
    scenes.Load("Next");
    // The load has only been asked for at this point; the exchange takes place within the next
    // step.
    EXPECT_TRUE(scenes.loading() && world.Find("old"));
    Step();
    EXPECT_TRUE(!scenes.loading() && !world.Find("old") && world.Find("kept") && world.Find("new"));
    EXPECT_THAT(Logged(LogKind::Scene), ElementsAre("Test", "Next"));
}

}  // namespace quillabo
