/*
 * Lays out short marked-up strings with the engine's font, compares the characters that end up on
 * each line, and then watches a tween type a label. Lines turns the layout's index ranges back
 * into strings, so the expectations show wrapping and the removal of tags together. Widths are
 * multiples of the advance of n, which keeps the expectations free of the font's real measures.
 */
#include "engine/canvas/text.h"

#include "canvas_test.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/render/font.h"
#include "engine/render/render_assets.h"

namespace quillabo {
namespace {

struct CanvasTextTest : CanvasTest {
    /// The lines, in a width that holds so many of the letter n.
    std::vector<std::u32string> Lines(std::string_view text, float letters) {
        auto font = LoadFont(world);
        TextLayout layout;
        // The advance is taken at the same size 40 as the layout, so a width of 5 holds five plain
        // letters and a sixth has to wrap.
        layout.Set(text, *font, {.fontSize = 40, .maxWidth = letters * font->Advance('n', 40)});
        std::vector<std::u32string> lines;
        for (const auto& line : layout.lines) {
            lines.emplace_back();
            // A line is a half-open range into layout.letters, so an empty line gives an empty
            // string and is still counted.
            for (size_t i = line.begin; i < line.end; ++i) lines.back() += layout.letters[i].character;
        }
        return lines;
    }
};

TEST_F(CanvasTextTest, WrapsBetweenWordsAndCutsOnlyThoseThatCannotFit) {
    EXPECT_THAT(Lines("nn nn nnn", 5), ElementsAre(U"nn nn", U"nnn"));
    EXPECT_THAT(Lines("nnnnnnn", 3), ElementsAre(U"nnn", U"nnn", U"n"));
    EXPECT_THAT(Lines("n\r\n\nn", 5), ElementsAre(U"n", U"", U"n"));
    // Even a width of zero puts one character on each line.
    EXPECT_THAT(Lines("nn", 0), ElementsAre(U"n", U"n"));
    // Letters twice as large take twice the room: two at size 80 need 4 widths, which fits in 4.5,
    // and the plain n after them would need 5.
    EXPECT_THAT(Lines("<size=80>nn</size>n", 4.5f), ElementsAre(U"nn", U"n"));
}

TEST_F(CanvasTextTest, WhatIsNotATagOrNotUtf8IsStillShown) {
    // Well-formed tags vanish even when unpaired, while malformed ones stay as text. A sequence
    // cut short after two bytes gives one question mark, not two.
    const std::pair<std::string_view, std::u32string> cases[] = {{"<b>é</b>€", U"é€"},
                                                                 {"1 < 2 > 0", U"1 < 2 > 0"},
                                                                 {"<color=#12>a", U"<color=#12>a"},
                                                                 {"<size=>a", U"<size=>a"},
                                                                 {"</b>a<color=red>b", U"ab"},
                                                                 {"a\xe2\x82", U"a?"},
                                                                 {"\x80z\xff", U"?z?"},
                                                                 {"<b><b><b><b><b><b><b><b><b><b>a", U"a"}};
    for (const auto& [text, shown] : cases) EXPECT_THAT(Lines(text, 100), ElementsAre(shown)) << text;
}

TEST_F(CanvasTextTest, TypingGoesByWholeCharactersAndTagsTakeNoTime) {
    LoadCanvas(R"(<Object name="label"><Text text="old"/></Object>)");
    auto label = Element<Text>("label");
    // Three visible characters over three frames at a linear pace make one a frame. A tag arrives
    // together with the character before it, so the first frame already holds the opening color
    // tag.
    tween::Type(label, "é<color=red>€a</color>", 3 * World::frameTime).SetEase(Ease::Linear);
    for (auto typed : {"é<color=red>", "é<color=red>€", "é<color=red>€a</color>"}) {
        Step();
        EXPECT_EQ(label->text(), typed);
    }
}

}  // namespace
}  // namespace quillabo
