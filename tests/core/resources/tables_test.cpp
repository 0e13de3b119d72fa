/*
 * Checks a CSV decoder against a table of texts and expected rows, then the reader that turns the
 * rows of a voice script into timed lines with sound effects. Both carry on through untidy input:
 * the decoder accepts an unclosed quote, and the reader logs a fault and keeps what it can.
 */
#include "core/resources/csv.h"
#include "core/resources/sound_time_line_player.h"
#include "support/world_test.h"

namespace quillabo {
namespace {

TEST(CsvTest, DecodesByItsOwnRules) {
    // Only a line feed ends a row, so a carriage return stays in the last cell. One blank line
    // vanishes, but two in a row leave a row with one empty cell. A quote is special only at the
    // start of a cell, and an unclosed one runs to the end of the text.
    const std::pair<std::string_view, std::vector<CSV::Row>> cases[] = {
        {"", {}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc,d\r\n", {{"a", "b\r"}, {"c", "d\r"}}},
        {"a,\n", {{"a", ""}}},
        {"a,", {{"a", ""}}},
        {"a\n\nb", {{"a"}, {"b"}}},
        {"a\n\n\nb", {{"a"}, {""}, {"b"}}},
        {"\"x,\ny\",z", {{"x,\ny", "z"}}},
        {R"("say ""hi""")", {{"say \"hi\""}}},
        {"ab\"c,d", {{"ab\"c", "d"}}},
        {"a,\"never closed\nb", {{"a", "never closed\nb"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CSV::Decode(text), rows) << text;
}

struct VoiceScriptTest : WorldTest {
    auto Read(std::string rows) { return SoundTimeLinePlayer::Instance(world).ReadVoiceData(rows, "story.csv"); }
    using Effect = SoundTimeLinePlayer::SoundEffect;
};

TEST_F(VoiceScriptTest, ReadsEachColumnWhateverTheLineEnds) {
    // The header row is dropped. In the last column a semicolon parts the effects and a comma
    // parts time from name. A row of empty columns still counts as a line, with a delay of 0.
    auto lines = Read("header\r\nLeft,head,1.5,line1,\" Hi, you\",talk,idle,book,\"0.5,a;1,b\"\r\n,,,,,,,,\r\n");
    ASSERT_EQ(lines.size(), 2u);
    const auto& l = lines[0];
    EXPECT_THAT((std::vector{l.direction, l.role, l.filePath, l.text, l.animation, l.endAnimation, l.interaction}),
                ElementsAre("Left", "head", "line1", " Hi, you", "talk", "idle", "book"));
    EXPECT_EQ(l.delay, 1.5f);
    EXPECT_THAT(l.soundEffects, ElementsAre(Effect{0.5f, "a"}, Effect{1, "b"}));
    EXPECT_EQ(lines[1].delay, 0);
    EXPECT_THAT(lines[1].soundEffects, IsEmpty());
}

TEST_F(VoiceScriptTest, FaultsAreReportedAndTheStoryGoesOn) {
    EXPECT_THAT(Read(""), IsEmpty());
    // A row with too few columns or a delay that is no number is dropped whole. A faulty sound
    // effect costs only itself, so "2,ding" survives among its broken neighbours.
    auto lines = Read("header\nLeft,short\n,,soon,,late,,,,\n,,,,kept,,,,\"pop;x,pop;2,ding;\"\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "kept");
    EXPECT_THAT(lines[0].soundEffects, ElementsAre(Effect{2, "ding"}));
    EXPECT_THAT(TakeProblems(), ::testing::AllOf(::testing::SizeIs(5), ::testing::Each(HasSubstr("story.csv"))));
}

}  // namespace
}  // namespace quillabo
