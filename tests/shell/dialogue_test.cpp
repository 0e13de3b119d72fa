// Subtitles, and what faulty scripts do to dialogues and chats: never enough to strand the child.
#include "engine/assets/content.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "shell/overlay_test.h"
#include "shell/panels/message_view.h"
#include "shell/story/audio_helper.h"
#include "shell/story/bottom_text.h"
#include "shell/story/level_story_base.h"
#include "shell/story/talk_ui_controller.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {
namespace {

using Dialogue = OverlayTest;
// Goes in as the second argument of LoadLevel, after which the tests find the panel at
// Canvas/subtitles.
constexpr auto subtitles = R"(<Object template="story/subtitles"/>)";

// The count is of pieces, not bytes, so a two-byte letter such as é can be repeated whole. A count
// of zero or less gives an empty text.
std::string Repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

// The letters é and ü take two bytes each in UTF-8, so a panel that cut its pages by bytes would
// show other texts at other times.
TEST_F(Dialogue, LongSubtitlesAreTypedInPagesOfCharacters) {
    LoadLevel("", subtitles);
    auto panel = Find<BottomText>("Canvas/subtitles");
    // Gives the number of frames, 60 to the second, until the panel shows exactly this text, even
    // if it is only a half-typed page.
    auto shows = [&](std::string text) { return StepUntil([&] { return panel->bottomText->text() == text; }); };
    panel->ShowText(Repeated("é", 130) + Repeated("ü", 130) + Repeated("x", 40), 3, true);
    // 300 characters in 3 s make 0.01 s each, and a page holds 130. After a wait of 0.2 s the page
    // of é takes 1.3 s, then come 0.2 s between pages and 1 s for the first 100 ü: 2.7 s, or 162
    // frames.
    EXPECT_NEAR(shows(Repeated("ü", 100)), (0.2 + 1.3 + 0.2 + 1) * 60, 3);
    // Counted from the hundredth ü: 0.3 s for the other 30, 0.2 s between pages and 0.4 s for the
    // 40 x, which makes 54 frames.
    EXPECT_NEAR(shows(Repeated("x", 40)), (0.3 + 0.2 + 0.4) * 60, 3);

    panel->ShowText(Repeated("a", 200), 1, true);
    StepSeconds(0.5f);
    // At 0.5 s the first page is still being typed, as its 130 characters need 0.65 s. The click
    // drops the rest of it and the second page too, so the text is empty afterwards.
    panel->NextClick();
    StepSeconds(2);
    EXPECT_EQ(panel->bottomText->text(), "");
}

TEST_F(Dialogue, OnItsOwnThePanelOffersNextAsSoonAsTheTextIsTyped) {
    LoadLevel("", subtitles);
    auto panel = Find<BottomText>("Canvas/subtitles");
    ASSERT_TRUE(panel->btnNext);
    panel->autoShowNext = true;
    panel->ShowText("Look!", 1, true);
    // The button's image takes presses only once it has grown, so this flag tells when a tap would
    // count.
    auto pressable = [&] { return panel->btnNext->Require<Image>()->raycastTarget; };
    // It waits 0.2 s, types for 1 s, and then the button grows for 0.7 s.
    EXPECT_NEAR(StepUntil(pressable), (0.2 + 1 + 0.7) * 60, 3);
}

// Each of the three rows has a fault: an unknown direction and role, an unknown interaction, and
// an empty role with a missing sound. Every one must still show its Next button, or the player
// could not go on.
TEST_F(Dialogue, AFaultyScriptIsReportedAndStillPlaysToItsEnd) {
    world.Get<Content>().Supply("script.csv",
                                "direction,role,delay,file,text,animation,end,interaction,effects\n"
                                "Up,story/nobody,0,story/hello,One,,,,\n"
                                "Left,story/head,0,story/help,Two,,,ghost,\n"
                                "Right,,0,story/unheard,Three,,,,\n");
    LoadLevel(R"(<Object><AudioHelper bottomText="subtitles"/></Object>
                 <Object name="story">
                   <LevelStartStory dialogueCsv="script.csv" bottomText="subtitles"/>
                 </Object>)",
              subtitles);
    auto story = Find<LevelStoryBase>("story");
    auto panel = Find<BottomText>("Canvas/subtitles");
    story->StartStory();
    for (float side : {1.0f, -1.0f, -1.0f}) {  // The last has no voice, and so no subtitle to turn the bubble.
        StepUntil([&] { return panel->btnNext->Require<Image>()->raycastTarget; });
        EXPECT_EQ(panel->bgImage->object().localScale().x, side);
        Tap(panel->btnNext->position());
    }
    Step();
    // The story removes itself after its last line, and a reference to a removed component tests
    // as false.
    EXPECT_FALSE(story);
    // ElementsAre wants exactly five reports in this order. The fourth may say anything.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("story/nobody"), HasSubstr("Up"), HasSubstr("ghost"),
                                            ::testing::_, HasSubstr("Sound not found: story/unheard")));
}

TEST_F(Dialogue, ALineStartedAgainEndsWithItsOwnClip) {
    LoadLevel("", subtitles);
    auto& voice = AudioHelper::Instance(world);
    std::string ended;
    // This callback must not run, because the same clip is started again before it has ended.
    voice.PlaySoundEffectWithText("story/hello", "Hello", true, [&] { ended += "first"; });
    StepSeconds(1);
    float length = voice.PlaySoundEffectWithText("story/hello", "Again", true, [&] { ended += "second"; });
    // The end is reported 0.3 s after the length of the second clip, counted from the second call.
    // Had the first callback survived, it would have come about a second earlier.
    EXPECT_NEAR(StepUntil([&] { return !ended.empty(); }), (length + 0.3f) * 60, 2);
    EXPECT_EQ(ended, "second");
    EXPECT_EQ(Find<BottomText>("Canvas/subtitles")->bottomText->text(), "Again");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("pending")));
}

// The role "one" is not a number, so its row is left out and reported. The other two rows become
// the two messages counted at the end.
TEST_F(Dialogue, AChatSkipsFaultyRowsAndDoesNotWaitForAMissingVoice) {
    world.Get<Content>().Supply("chat.csv", fmt::format("role,voice,text\none,story/come,Hi\n1,story/unheard,{}\n"
                                                        "2,story/whatKind,Bye\n",
                                                        Repeated("é", 44)));
    LoadLevel("", R"(<Object template="story/chat" with.table="chat.csv"/>)");
    auto chat = Find<MessageView>("Canvas/chat");
    int finished = 0;
    chat->OnMessageFinished.Add(chat, [&] { ++finished; });
    chat->StartMessage();
    // Three rounds are more than two messages need, and still the chat may report its end only
    // once.
    for (int i = 0; i < 3; ++i) {
        StepSeconds(2);
        Tap({0, 0});
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(chat->Find("Mask/Content")->childCount(), 2);
    EXPECT_EQ(chat->Find<RectTransform>("Mask/Content/MessageSend")->height(), 112);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("chat.csv"), HasSubstr("story/unheard")));
}

TEST_F(Dialogue, OneSpeakerCanSayTwoLinesEvenWithoutAPicture) {
    LoadLevel("", R"(<Object template="story/talk"/>)");
    auto talk = Find<TalkUIController>("Canvas/talk");
    int clicks = 0;
    for (auto picture : {"story/question.png", "story/unseen.png"}) {
        // A handler is added in each round. If the one from the first round were still there, the
        // second tap would count twice and the total would be 3.
        talk->onNext.Add(talk, [&] { ++clicks; });
        talk->ShowLeft(picture, "story/howMake", true);
        talk->ShowNextBtn();
        StepSeconds(2);
        Tap(talk->btnNext->position());
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(TimesHeard("story/howMake"), 2);
    // The same speaker is shown twice, but the opening sound belongs to the first appearance
    // alone.
    EXPECT_EQ(TimesHeard("UI/pop_up_open"), 1);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("story/unseen.png")));
}

}  // namespace
}  // namespace quillabo
