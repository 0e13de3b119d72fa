/*
 * Supplies files as raw bytes and checks that Content returns them unchanged while it reports text
 * that is not UTF-8. The reports pile up in the world until TakeProblems collects them, so each
 * check sees only what came since the last one.
 */
#include "engine/assets/content.h"

#include "engine/scene/scenes.h"
#include "support/world_test.h"

namespace quillabo {

struct ContentTest : WorldTest {
    Content& content = world.Get<Content>();
};

TEST_F(ContentTest, TextThatIsNotUtf8IsReportedOnceWithItsLineAndReadAsItIs) {
    const std::pair<const char*, std::string_view> files[] = {
        {"templates/sign.xml", "<Object name='caf\xc3\xa9'>\n<Text text='caf\xe9'/>\n<Text text='\xff'/></Object>"},
        {"tables/words.csv", "key,word\nlast,caf\xc3\xa9 \xe2\x82"},
        {"templates/smile.xml", "<Object name='\xf0\x9f\x98\x80'/>"},
        {"sound/noise.ogg", "\xff\xfe\x80"},
    };
    for (auto [path, bytes] : files) content.Supply(path, std::string(bytes));
    // The second round shows that reading a file again does not repeat its report.
    for (int round = 0; round < 2; ++round)
        for (auto [path, bytes] : files) EXPECT_EQ(content.Read(path), bytes);
    EXPECT_THAT(TakeProblems(), ElementsAre("templates/sign.xml:2: this line is not UTF-8",
                                            "tables/words.csv:2: this line is not UTF-8"));

    // A scene is read on another thread, and reported in the frame that it is entered in, whenever the thread ends.
    content.Supply("scenes/Sign.xml", "<Scene>\n<Object template='sign'/>\n<Object name='\x80'/>\n</Scene>");
    for (int round = 0; round < 2; ++round) {
        world.Get<Scenes>().Load("Sign");
        Step();
        EXPECT_TRUE(Find("café"));
    }
    EXPECT_THAT(TakeProblems(), ElementsAre("scenes/Sign.xml:3: this line is not UTF-8"));
}

}  // namespace quillabo
