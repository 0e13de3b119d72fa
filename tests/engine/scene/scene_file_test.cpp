#include "engine/assets/content.h"
#include "engine/probe.h"
#include "engine/scene/scenes.h"
#include "support/world_test.h"

namespace quillabo {

struct SceneFileTest : WorldTest {
    SceneFileTest() {
        content.Supply("templates/jar.xml", R"(<Object name="jar" with.tint="#ffffff" at="1 1">
            <Probe color="{tint}" mask="All -UI"/> <Object name="lid" at="0 1"/> </Object>)");
        content.Supply("templates/loop.xml", "<Object>\n<Object template='loop'/></Object>");
        content.Supply("row.xml", R"(<Group with.n="1"><Repeat i="1..{n}"><Object name="bead{i}"/></Repeat></Group>)");
    }
    Content& content = world.Get<Content>();
};

TEST_F(SceneFileTest, TemplatesIncludesAndRepeatsExpand) {
    Load(R"(<Repeat name="red | blue" tint="#ff0000 | #0000ff">
              <Object name="{name}" template="jar" with.tint="{tint}">
                <Probe partner="red"/> <Edit path="lid" active="false"><Include file="row.xml" with.n="3"/></Edit>
              </Object>
            </Repeat>)");
    auto blue = Find<Probe>("blue");
    EXPECT_EQ(blue->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(blue->mask, ~LayerMask(Layer::UI));
    EXPECT_EQ(blue->partner, Find<Probe>("red"));
    EXPECT_THAT(Find("blue/lid/bead3")->position(), IsAt(1, 2));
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
        EXPECT_EQ(world.entityCount(), entities) << xml;
    }
}

TEST_F(SceneFileTest, ALoadReplacesAllButWhatIsKeptAndAMissingSceneChangesNothing) {
    Load(R"(<Object name="old"/><Object name="kept"/>)");
    Find("kept")->KeepAcrossScenes();
    content.Supply("scenes/Next.xml", R"(<Scene><Object name="new"/></Scene>)");
    auto& scenes = world.Get<Scenes>();

    scenes.Load("Nowhere");
    Step();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("scenes/Nowhere.xml")));
    scenes.Load("Next");
    EXPECT_TRUE(scenes.loading() && world.Find("old"));
    Step();
    EXPECT_TRUE(!scenes.loading() && !world.Find("old") && world.Find("kept") && world.Find("new"));
    EXPECT_THAT(Logged(LogKind::Scene), ElementsAre("Test", "Next"));
}

}  // namespace quillabo
