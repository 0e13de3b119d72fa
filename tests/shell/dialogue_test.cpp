// Subtitles, and what faulty scripts do to dialogues and chats: never enough to strand the child.
#include "core/audio/audio_manager.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "shell/overlay_test.h"
#include "shell/panels/message_view.h"
#include "shell/panels/new_message_box.h"
#include "shell/story/audio_helper.h"
#include "shell/story/bottom_text.h"
#include "shell/story/level_story_base.h"
#include "shell/story/summary_display_ui.h"
#include "shell/story/talk_ui_controller.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {
namespace {

using Dialogue = OverlayTest;
constexpr auto subtitles = R"(<Object template="story/subtitles"/>)";

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST_F(Dialogue, LongSubtitlesAreTypedInPagesOfCharacters) {
    LoadLevel("", subtitles);
    auto panel = Find<BottomText>("Canvas/subtitles");
    auto shows = [&](std::string text) { return StepUntil([&] { return panel->bottomText->text() == text; }); };
    panel->ShowText(Repeated("é", 130) + Repeated("ü", 130) + Repeated("x", 40), 3, true);
    EXPECT_NEAR(shows(Repeated("ü", 100)), (0.2 + 1.3 + 0.2 + 1) * 60, 3);
    EXPECT_NEAR(shows(Repeated("x", 40)), (0.3 + 0.2 + 0.4) * 60, 3);

    panel->ShowText(Repeated("a", 200), 1, true);
    StepSeconds(0.5f);
    panel->NextClick();
    StepSeconds(2);
    EXPECT_EQ(panel->bottomText->text(), "");
}

TEST_F(Dialogue, EitherAppearanceBringsTheWordsAndTheButtonAndTakesThemAway) {
    using enum BottomText::AppearAniamtion;
    for (auto appearance : {MOVE, SCALE}) {
        LoadLevel("", fmt::format(R"(<Object template="story/subtitles">
                                       <BottomText appearAnimation="{}" autoShowNext="true"/>
                                     </Object>)",
                                  appearance == MOVE ? "MOVE" : "SCALE"));
        auto panel = Find<BottomText>("Canvas/subtitles");
        auto shown = [&] {
            return appearance == MOVE ? panel->Require<RectTransform>()->anchoredY() : panel->content->localScale().x;
        };
        auto head = panel->headIcon;
        auto next = panel->btnNext->Require<Image>();
        const float hidden = shown();
        EXPECT_EQ(hidden, appearance == MOVE ? -250 : 0);

        panel->ShowText("Mix them well", 1, false);
        // Typed from 0.2 s to 1.2 s, and the button pops from 1.7 s to 2.4 s.
        StepSeconds(1.6f);
        EXPECT_EQ(panel->bottomText->text(), "Mix them well");
        EXPECT_FALSE(next->raycastTarget);
        StepSeconds(1);
        EXPECT_TRUE(next->raycastTarget);
        EXPECT_EQ(next->object().localScale(), Vec3(1));
        EXPECT_EQ(shown(), appearance == MOVE ? 50 : 1);
        EXPECT_EQ(panel->bgImage->object().localScale().x, -1);
        EXPECT_NEAR(head->rectTransform().anchoredX(), 240, 0.01f);

        panel->HideText();
        StepSeconds(0.5f);
        EXPECT_FALSE(next->raycastTarget);
        EXPECT_EQ(next->object().localScale(), Vec3(0));
        EXPECT_EQ(shown(), hidden);
        EXPECT_NEAR(head->rectTransform().anchoredX(), 470, 0.01f);
        EXPECT_EQ(panel->bottomText->text(), appearance == MOVE ? "" : "Mix them well");
    }
}

TEST_F(Dialogue, APanelWithoutHeadOrButtonShowsAndHidesItsWordsAllTheSame) {
    LoadLevel("", R"(<Object name="bare">
                       <BottomText bottomText="text" bgImage="bubble" autoShowNext="true"/>
                       <Object name="bubble"> <Image alpha="0"/> </Object> <Object name="text"> <Text/> </Object>
                     </Object>)");
    auto panel = Find<BottomText>("Canvas/bare");
    panel->ShowText("Hello", 0.5f, true);
    StepSeconds(1.5f);
    EXPECT_EQ(panel->bottomText->text(), "Hello");
    EXPECT_EQ(panel->bgImage->color().a, 1);
    panel->HideText();
    StepSeconds(0.5f);
    EXPECT_EQ(panel->bottomText->text(), "");
    EXPECT_EQ(panel->bgImage->color().a, 0);
}

TEST_F(Dialogue, ASlideshowToldFromItsWordsUncoversThemAndShowsAPictureALine) {
    LoadLevel("", R"(<Object name="show">
                       <SummaryDisplayUI soundPath="story/line" typeSoundPath="story/typing">
                         <displayStrings text="One"/> <displayStrings text="Two"/>
                       </SummaryDisplayUI>
                       <Object name="FrontBG"> <Image/> </Object>
                       <Object name="BG"> <Image/>
                         <Object name="DisplayMask"> <Object name="Display"> <RectTransform/>
                           <Repeat n="0 | 1 | 2"> <Object name="picture{n}"> <RectTransform size="640 660"/> </Object> </Repeat>
                         </Object> </Object>
                         <Object name="TextBG"> <Image/> <Object name="text"> <Text/> </Object> </Object>
                       </Object>
                       <Object name="SkipNextBtn"> <Image/> <UITouchScale/> </Object>
                     </Object>)");
    auto show = Find<SummaryDisplayUI>("Canvas/show");
    auto cover = Find<Image>("Canvas/show/FrontBG");
    auto& audio = AudioManager::Instance(world);
    int finished = 0;
    show->OnFinished.Add(show, [&] { ++finished; });
    cover->setAlpha(1);
    show->ShowText();
    StepSeconds(0.55f);
    EXPECT_EQ(cover->color().a, 0);
    EXPECT_EQ(TimesHeard("story/line1"), 1);
    EXPECT_TRUE(audio.GetMusicByPath("story/typing"));

    StepUntil([&] { return finished > 0; });
    EXPECT_EQ(TimesHeard("story/line2"), 1);
    EXPECT_EQ(Find<Text>("Canvas/show/BG/TextBG/text")->text(), "Two");
    EXPECT_EQ(Find<RectTransform>("Canvas/show/BG/DisplayMask/Display")->anchoredX(), -2 * 640);
    EXPECT_FALSE(audio.GetMusicByPath("story/typing"));
}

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
    EXPECT_FALSE(story);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("story/nobody"), HasSubstr("Up"), HasSubstr("ghost"),
                                            ::testing::_, HasSubstr("Sound not found: story/unheard")));
}

TEST_F(Dialogue, AnEmptyScriptEndsAtOnceAndPutsAwayWhatWouldLeadOn) {
    world.Get<Content>().Supply("empty.csv", "direction,role,delay,file,text,animation,end,interaction,effects\n");
    LoadLevel(R"(<Object name="story"> <LevelStartStory dialogueCsv="empty.csv" bottomText="subtitles"/> </Object>)",
              subtitles + std::string(R"(<Object name="SkipBtn"> <Image/> </Object>)"));
    auto story = Find<LevelStoryBase>("story");
    auto panel = Find<BottomText>("Canvas/subtitles");
    int ended = 0;
    story->OnStoryEnd.Add(panel, [&] { ++ended; });
    panel->ShowNext();
    story->StartStory();
    StepSeconds(0.35f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(story);
    EXPECT_FALSE(Find("Canvas/SkipBtn")->activeSelf());
    EXPECT_EQ(panel->btnNext->object().localScale(), Vec3(0));
    panel->NextClick();  // Nobody listens any more.
    EXPECT_EQ(ended, 1);
}

TEST_F(Dialogue, NextWhileTheVoiceStillSpeaksCutsItAndTheButtonStaysAwayForTheNextLine) {
    world.Get<Content>().Supply("script.csv",
                                "direction,role,delay,file,text,animation,end,interaction,effects\n"
                                "Right,,0,story/line6,Wow! It turned into soft squishy rainbow slime!,,,,\n"
                                "Right,,0,story/hello,Hello!,,,,\n");
    LoadLevel(R"(<Object><AudioHelper bottomText="subtitles"/></Object>
                 <Object name="story"> <LevelStartStory dialogueCsv="script.csv" bottomText="subtitles"/> </Object>)",
              R"(<Object template="story/subtitles"> <BottomText autoShowNext="true"/> </Object>)");
    auto panel = Find<BottomText>("Canvas/subtitles");
    auto next = panel->btnNext->Require<Image>();
    auto& audio = AudioManager::Instance(world);
    auto speaking = [&](std::string_view line) {
        return bool(audio.object().Search(Among::Active, [&](Object& o) { return o.name == line; }));
    };
    Find<LevelStoryBase>("story")->StartStory();
    StepUntil([&] { return next->raycastTarget; });
    ASSERT_TRUE(speaking("story/line6")) << "the button came by itself, before the voice ended";

    Tap(panel->btnNext->position());
    Step();
    EXPECT_FALSE(speaking("story/line6"));
    StepUntil([&] { return panel->bottomText->text() == "Hello!"; });
    EXPECT_EQ(next->object().localScale(), Vec3(0));
    EXPECT_FALSE(next->raycastTarget);
}

TEST_F(Dialogue, ALineStartedAgainEndsWithItsOwnClip) {
    LoadLevel("", subtitles);
    auto& voice = AudioHelper::Instance(world);
    std::string ended;
    voice.PlaySoundEffectWithText("story/hello", "Hello", true, [&] { ended += "first"; });
    StepSeconds(1);
    float length = voice.PlaySoundEffectWithText("story/hello", "Again", true, [&] { ended += "second"; });
    EXPECT_NEAR(StepUntil([&] { return !ended.empty(); }), (length + 0.3f) * 60, 2);
    EXPECT_EQ(ended, "second");
    EXPECT_EQ(Find<BottomText>("Canvas/subtitles")->bottomText->text(), "Again");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("pending")));
}

TEST_F(Dialogue, AChatSkipsFaultyRowsAndDoesNotWaitForAMissingVoice) {
    world.Get<Content>().Supply("chat.csv", fmt::format("role,voice,text\none,story/come,Hi\n1,story/unheard,{}\n"
                                                        "2,story/whatKind,Bye\n",
                                                        Repeated("é", 44)));
    LoadLevel("", R"(<Object template="story/chat" with.table="chat.csv"/>)");
    auto chat = Find<MessageView>("Canvas/chat");
    int finished = 0;
    chat->OnMessageFinished.Add(chat, [&] { ++finished; });
    chat->StartMessage();
    for (int i = 0; i < 3; ++i) {
        StepSeconds(2);
        Tap({0, 0});
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(chat->Find("Mask/Content")->childCount(), 2);
    EXPECT_EQ(chat->Find<RectTransform>("Mask/Content/MessageSend")->height(), 112);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("chat.csv"), HasSubstr("story/unheard")));
}

TEST_F(Dialogue, AChatTypesWhileTheVoiceLastsAndTakesTheNextTapWhenItEnds) {
    world.Get<Content>().Supply("chat.csv", "role,voice,text\n1,story/come,Come and see!\n2,story/whatKind,What?\n");
    LoadLevel("", R"(<Object template="story/chat" with.table="chat.csv"/>)");
    auto chat = Find<MessageView>("Canvas/chat");
    Ref<Object> content = chat->Find("Mask/Content"), hand = chat->Find("hand");
    chat->StartMessage();
    Step(2);
    ASSERT_TRUE(hand->activeSelf());
    Tap({0, 0});
    EXPECT_FALSE(hand->activeSelf());
    const float length = AudioClip::Load(world, "story/come")->length();
    Ref<Text> label = content->Child(0)->Require<NewMessageBox>()->messageText;
    const int typed = StepUntil([&] { return label->text() == "Come and see!"; });
    EXPECT_GT(typed, 0.5f * length * 60) << "typed, not shown at once";
    EXPECT_LE(typed, 0.8f * length * 60 + 1) << "typed before the voice has ended";
    Tap({0, 0});
    EXPECT_EQ(content->childCount(), 1) << "a tap while the voice plays";
    EXPECT_NEAR(typed + StepUntil([&] { return hand->activeSelf(); }), length * 60, 2);
    Tap({0, 0});
    EXPECT_EQ(content->childCount(), 2);
}

TEST_F(Dialogue, OneSpeakerCanSayTwoLinesEvenWithoutAPicture) {
    LoadLevel("", R"(<Object template="story/talk"/>)");
    auto talk = Find<TalkUIController>("Canvas/talk");
    int clicks = 0;
    for (auto picture : {"story/question.png", "story/unseen.png"}) {
        talk->onNext.Add(talk, [&] { ++clicks; });
        talk->ShowLeft(picture, "story/howMake", true);
        talk->ShowNextBtn();
        StepSeconds(2);
        Tap(talk->btnNext->position());
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(TimesHeard("story/howMake"), 2);
    EXPECT_EQ(TimesHeard("UI/pop_up_open"), 1);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("story/unseen.png")));
}

TEST_F(Dialogue, ASpeakerOfTheOtherSideClearsTheFirstAndAHiddenPanelIgnoresItsButton) {
    LoadLevel("", R"(<Object template="story/talk"/>)");
    auto talk = Find<TalkUIController>("Canvas/talk");
    auto x = [](Ref<Object> part) { return part->Require<RectTransform>()->anchoredX(); };
    talk->ShowRight("story/answer.png", "story/mixThem", true);
    StepSeconds(1.5f);
    EXPECT_NEAR(x(talk->leftTxt), -307, 0.5f);
    EXPECT_EQ(talk->rightBg->localScale(), Vec3(-1, 1, 1));

    talk->ShowLeft("story/question.png", "", true);
    for (auto part : {talk->rightBg, talk->leftTxt, talk->rightIcon}) EXPECT_FALSE(part->activeSelf());
    EXPECT_EQ(x(talk->rightTxt), 600);
    EXPECT_EQ(x(talk->leftIcon), -480);
    StepSeconds(1.5f);
    EXPECT_NEAR(x(talk->rightTxt), 307, 0.5f);
    EXPECT_NEAR(x(talk->leftIcon), -238, 0.5f);

    int clicks = 0;
    talk->onNext.Add(talk, [&] { ++clicks; });
    talk->ShowNextBtn();
    StepSeconds(1);
    talk->Hide();
    const float pulse = talk->btnNext->localScale().x;
    StepSeconds(0.5f);
    EXPECT_NE(talk->btnNext->localScale().x, pulse) << "it goes on pulsing";
    Tap(talk->btnNext->position());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(talk->btnNext->activeSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(talk->rightTxt->activeSelf());
    EXPECT_EQ(talk->leftBg->localScale(), Vec3(0));
    EXPECT_EQ(TimesHeard("UI/pop_up_open"), 2);
    EXPECT_EQ(TimesHeard("UI/pop_up_close"), 1);
}

}  // namespace
}  // namespace quillabo
