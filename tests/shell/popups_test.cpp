/*
 * Opens each kind of popup over a small green scene, taps its buttons by name and checks what it
 * sends, shows and saves. Pauses, resumes and, in many tests, the answers are appended to one
 * string, so a single comparison proves both how often and in which order they came. Photographs
 * are written by a desktop plugin into a folder of the test's own data, and are read back from
 * there as pictures. Openings and closings take time, so the tests step the world before a tap and
 * again before they look at the result.
 */
#include "core/audio/audio_manager.h"
#include "core/events/director.h"
#include "core/events/messenger.h"
#include "core/progress/progress_store.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/picture_file.h"
#include "host/desktop/desktop_plugin.h"
#include "shell/popups/alert_pop_up_controller.h"
#include "shell/popups/confirm_pop_up_controller.h"
#include "shell/popups/congratulation_pop_up_controller.h"
#include "shell/popups/finish_reward_pop_up.h"
#include "shell/popups/game_tip_pop_up_controller.h"
#include "shell/popups/menu_popup.h"
#include "shell/popups/rate_us_pop_up.h"
#include "shell/popups/share_pop_up.h"
#include "shell/story/story_board_popup.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

using ::testing::Not;

// The scene is arranged for the photographs: a pure green backdrop, a zone of 4 by 3 units given
// by two corners, and a red canvas button in the middle of that zone, which must not get into the
// picture.
class Popups : public PixelTest {
protected:
    Popups() {
        world.Provide(std::make_unique<DesktopPlugin>(world, DesktopPlugin::Options{.picturesFolder = albums}));
        SupplyPicture("green.png", Bitmap(900, 1200, {0, 255, 0, 255}));
        Load(R"(<Object name="Camera" tag="MainCamera"><Camera/></Object>
                <Object name="slime"><Sprite image="green.png"/></Object>
                <Object name="zone" tag="CameraZone"><Object at="-2 3"/><Object at="2 0"/></Object>
                <Object name="Canvas" tag="Canvas" layer="UI"><Canvas/>
                  <Object name="button" at="0 150"><Image color="#f00"/></Object>
                </Object>)");
        // Both listeners belong to the root and not to a popup, so they also hear what is sent
        // while a popup is on its way out.
        Messenger::AddListener(Director::EVENT_PAUSE, world.root(), [this] { bus += "pause "; });
        Messenger::AddListener(Director::EVENT_RESUME, world.root(), [this] { bus += "resume "; });
        Step();
    }

    // Goes to where the object stands, whether or not it takes taps at the moment, so a test can
    // also tap a button that should no longer answer.
    void Tap(std::string_view name) { TapScreen(Camera::Main(world)->WorldToScreen(world.Find(name)->position())); }
    // A point near the corner, outside the panels, so that it is the mask of a popup that is met
    // here.
    bool blocked() { return bool(world.Get<EventSystem>().Raycast({20, 20})); }
    Ref<SharePopUp> OpenShare() { return BasePopUp::Show<SharePopUp>(world, "SharePopUp"); }
    // Takes whichever file the folder lists first, so the album must exist and should hold exactly
    // one; an absent folder throws.
    Bitmap Saved(std::string_view album) { return LoadPicture(*std::filesystem::directory_iterator(albums / album)); }

    // Member initializers run before the constructor's body, so the path is ready when the plugin
    // is given it.
    const std::filesystem::path albums = dataFolder.path() / "albums";
    std::string bus;
};

TEST_F(Popups, OfEveryKindPauseOnceAndResumeOnceHoweverOftenTheyAreClosed) {
    using enum BasePopUp::AnimType;
    for (auto type : {TopToCenter, Scale, Immediate}) {
        // A tenth of a second closes the popup while it is still opening, three seconds after it
        // has opened. In the first case onShowEvent must never come, not even for Immediate, yet
        // the pause must still be matched by one resume.
        for (float openFor : {0.1f, 3.0f}) {
            bus.clear();
            auto popup = BasePopUp::Show<BasePopUp>(world, "RateUsPopUp");
            popup->object().Add<CanvasGroup>();
            popup->animType = type;
            bool shown = false;
            popup->onShowEvent.Add(popup, [&] { shown = true; });
            StepSeconds(openFor);
            popup->Close();
            StepSeconds(0.3f);
            // The second close comes while the first is being carried out, and must not send
            // another resume.
            popup->Close();
            StepSeconds(2);
            EXPECT_FALSE(popup);
            EXPECT_EQ(shown, openFor > 1);
            EXPECT_EQ(bus, "pause resume ");
            EXPECT_FALSE(blocked());
        }
    }
}
TEST_F(Popups, AQuestionDimsWhatLiesBehindWithItsOwnVioletWhereOtherPopupsDarkenIt) {
    auto question = [&] {
        auto dialog = ConfirmPopUpController::CreateAlert(world);
        dialog->Show("Back to map?", world.root(), [](bool) {});
        return Ref<Object>(dialog);
    };
    // Functions rather than popups, so that each opens only in its own turn; opened together, the
    // two would dim the scene twice.
    const std::vector<std::tuple<const char*, std::function<Ref<Object>()>, bool>> kinds = {
        {"rate us", [&] { return Ref<Object>(BasePopUp::Show<BasePopUp>(world, "RateUsPopUp")); }, false},
        {"question", question, true},
    };
    for (const auto& [kind, open, violet] : kinds) {
        SCOPED_TRACE(kind);
        Ref<Object> popup = open();
        StepSeconds(2);
        // The green scene under the sheet: a plain darkening leaves red and blue at nothing, the violet does not.
        const Pixel dimmed = PixelAt({-3.7f, 5.5f});
        // Green starts at 255, so anything below 230 shows that the sheet is really there,
        // whatever its colour.
        EXPECT_LT(dimmed.g, 230);
        EXPECT_EQ(dimmed.r > 30 && dimmed.b > dimmed.r, violet);
        popup->Destroy();
        StepSeconds(1);
    }
}

TEST_F(Popups, AQuestionTakesTheFirstAnswerAndGivesItWhenItHasGone) {
    std::vector<bool> answers;
    auto dialog = ConfirmPopUpController::CreateAlert(world);
    dialog->Show("Back to map?", world.root(), [&](bool yes) { answers.push_back(yes); });
    StepSeconds(1.5f);
    EXPECT_TRUE(world.Find("map"));
    EXPECT_THAT(Logged(LogKind::Sound), Contains("common/askMapVo"));
    Tap("btnYes");
    // The question is already closing after the first tap, so this one must change nothing.
    Tap("btnNo");
    // The answer is held back until the dialog has gone, about 78 frames after the tap.
    EXPECT_NEAR(StepUntil([&] { return !answers.empty(); }), 1.3 * 60, 4);
    EXPECT_THAT(answers, ElementsAre(true));
    // The resume is already on record when the answer arrives, so a callback runs in a game that
    // is no longer paused.
    EXPECT_EQ(bus, "pause resume ");
    EXPECT_FALSE(ConfirmPopUpController::instance(world));
}

TEST_F(Popups, ADialogShownTwiceAnswersBothAndIsStillOnePause) {
    auto question = ConfirmPopUpController::CreateAlert(world);
    // The asker is captured by value, since the loop variable is long gone when the answer comes.
    // Each Show adds a callback, and they are called in the order of asking.
    for (std::string_view asker : {"first", "second"})
        question->Show("Delete it?", world.root(), [&, asker](bool yes) { bus += fmt::format("{}:{} ", asker, yes); });
    StepSeconds(1.5f);
    Tap("btnNo");
    StepSeconds(1.5f);
    EXPECT_EQ(bus, "pause resume first:false second:false ");

    bus.clear();
    auto tip = GameTipPopUpController::CreateAlert(world);
    for (int i = 0; i < 2; ++i) tip->Show("Stir!", world.root(), [&] { bus += "closed "; });
    StepSeconds(1);
    Tap("btnClose");
    StepSeconds(1);
    EXPECT_EQ(bus, "pause resume closed closed ");
}

// The pause is sent by Show and not by the creation, so a dialog closed before that has nothing to
// resume.
TEST_F(Popups, ADialogClosedBeforeItWasShownResumesNothing) {
    auto question = ConfirmPopUpController::CreateAlert(world);
    auto tip = GameTipPopUpController::CreateAlert(world);
    question->Close();
    tip->Close();
    StepSeconds(2);
    EXPECT_FALSE(question || tip);
    EXPECT_EQ(bus, "");
}

TEST_F(Popups, TheRestartQuestionCanBeAnsweredToo) {
    ConfirmPopUpController::CreateRestart(world)->Show("Reset all progress?", world.root(),
                                                       [&](bool yes) { bus += yes ? "yes " : "no "; });
    StepSeconds(1.5f);
    Tap("btnNo");
    StepSeconds(1.5f);
    // Only the answer matters here, so the pause and the resume around it are left out of the
    // comparison.
    EXPECT_THAT(bus, HasSubstr("no "));
    EXPECT_FALSE(blocked());
}

TEST_F(Popups, TheAlertAndTheTipCallBack) {
    auto alert = AlertPopUpController::Create(world);
    // An empty text makes the alert fall back on its own question, and the label has it as soon as
    // Show returns.
    alert->Show("", world.root(), [&](bool yes) { bus += yes ? "yes " : "no "; });
    EXPECT_EQ(alert->txtInfo->text(), "Are you sure?");
    StepSeconds(1.5f);
    Tap("btnNo");
    StepSeconds(1.5f);
    GameTipPopUpController::CreateAlert(world)->Show("Stir!", world.root(), [&] { bus += "closed"; });
    StepSeconds(1);
    Tap("btnClose");
    StepSeconds(1);
    // The first dialog has resumed before the second opens, so each has its own pause, and either
    // callback comes after its resume.
    EXPECT_EQ(bus, "pause resume no pause resume closed");
}

TEST_F(Popups, ACongratulationTakesATapAnywhereAsYesAndOnlyOnce) {
    auto dialog = CongratulationPopUpController::Create(world);
    ASSERT_TRUE(dialog);
    std::vector<bool> answers;
    dialog->Show("", world.root(), [&](bool yes) {
        answers.push_back(yes);
        bus += "answer ";
    });
    EXPECT_EQ(dialog->txtInfo->text(), "Well done!");
    StepSeconds(1.5f);
    TapScreen({20, 20});  // Far from the panel, on the mask.
    // By now the tap on the mask has counted as yes. Were this button still heard, the answers
    // would hold a false or a second entry.
    Tap("btnNo");
    EXPECT_NEAR(StepUntil([&] { return !answers.empty(); }), 1.3 * 60, 4);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(bus, "pause resume answer ");
    // The dialog may still exist while its callback runs; one frame later it must be gone.
    Step();
    EXPECT_FALSE(CongratulationPopUpController::instance(world));
}

TEST_F(Popups, AStoryBoardShowsItsPictureWhileItsVoiceLastsAndClosesOnce) {
    auto& audio = AudioManager::Instance(world);
    for (float closeAfter : {0.0f, 1.0f}) {  // By itself, or closed early by hand.
        bus.clear();
        auto board = StoryBoardPopup::ShowStoyBoard(world, "story/board.png", "story/answer.png", "story/recipe", 2);
        bool shown = false;
        board->onShowEvent.Add(board, [&] { shown = true; });
        // The picture and the voice are only looked for once the board has announced itself as
        // shown.
        StepUntil([&] { return shown; });
        EXPECT_TRUE(board->bg->texture());
        EXPECT_TRUE(audio.GetMusicByPath("story/recipe"));
        if (closeAfter > 0) {
            StepSeconds(closeAfter);
            board->Close();
        }
        StepSeconds(4);
        EXPECT_FALSE(board);
        EXPECT_FALSE(audio.GetMusicByPath("story/recipe"));
        // One resume in both cases: a close by hand also stops the voice and keeps the board from
        // closing a second time when its own time is up.
        EXPECT_EQ(bus, "pause resume ");
    }
}

TEST_F(Popups, ThePhotographIsTheZoneWithoutTheInterface) {
    OpenShare();
    StepSeconds(1.5f);
    SaveShot("share");
    Tap("btnTwitter");
    EXPECT_THAT(Logged(LogKind::Native), Contains(HasSubstr("The Quillabo is soooo cool~~~")));
    // Called directly, as if the button had been pressed, and the file is there two frames later.
    Find<SharePopUp>("Canvas/SharePopUp")->OnClickDown();
    Step(2);
    const Bitmap photo = Saved("Quillabo");
    // The zone reaches from -2 to 2 and from 0 to 3, so at 100 pixels a unit the photograph is 400
    // by 300.
    EXPECT_EQ(photo.area(), (PixelRect{0, 0, 400, 300}));
    // The middle of the photograph is the world point 0, 1.5, where the red button stands. Green
    // there proves that the canvas was left out.
    EXPECT_THAT(photo.at(200, 150), IsColor("#00ff00"));
}

TEST_F(Popups, NothingIsSavedTooEarlyOrForAPopupThatIsGone) {
    auto popup = OpenShare();
    Step(5);
    // Five frames after opening there is nothing to save yet, and the popup says so instead of
    // writing a file.
    popup->OnClickDown();
    StepSeconds(1);
    EXPECT_THAT(Logged(LogKind::Native), Contains(HasSubstr("Fail to save.")));

    popup->OnClickDown();
    // The popup goes in the same frame as the request, before the save can be finished. Neither a
    // message of success nor even the album folder may follow.
    world.ClearScene();
    StepSeconds(1);
    EXPECT_THAT(Logged(LogKind::Native), Not(Contains(HasSubstr("succesfully"))));
    EXPECT_FALSE(std::filesystem::exists(albums));
}

TEST_F(Popups, AFileThatCannotBeWrittenIsReportedAsAFailure) {
    // A folder under the very name that the photograph is written to makes the write fail, for the
    // share popup and for the menu alike.
    std::filesystem::create_directory(dataFolder.path() / "screenshot.png");
    auto share = OpenShare();
    auto menu = MenuPopup::ShowMenu(world, "map/level-1");
    StepSeconds(2);
    share->OnClickEmail();
    menu->OnClickDown();
    StepSeconds(1);
    EXPECT_THAT(Logged(LogKind::Native), Contains(HasSubstr("Fail to share.")));
    EXPECT_THAT(Logged(LogKind::Native), Contains(HasSubstr("Fail to save.")));
    // A failed photograph must not be passed on, so its path may not turn up in any native call.
    EXPECT_THAT(Logged(LogKind::Native), Not(Contains(HasSubstr("screenshot.png"))));
}

TEST_F(Popups, TheMenuPhotographsItsPictureAndPausesOnce) {
    auto menu = MenuPopup::ShowMenu(world, "map/level-1");
    StepSeconds(2.5f);
    SaveShot("menu");
    Tap("btnDown");
    StepSeconds(1.5f);
    const Bitmap photo = Saved("Zonnery");
    EXPECT_EQ(photo.area(), (PixelRect{0, 0, 580, 600}));
    EXPECT_LT(photo.at(290, 220).g, 200) << "the pink slime, not the pale ground or the green scene";
    // Other lines may stand in the log as well; only the presence of these two is asked for, not
    // their order.
    EXPECT_THAT(Logged(LogKind::Info),
                ::testing::IsSupersetOf({"=====> RequestPermission", "=====> OnPermissionAction"}));

    menu->OnClickClose();
    // The button's handler and a direct close follow each other in one frame, and still only one
    // resume is sent.
    menu->Close();
    StepSeconds(2);
    EXPECT_EQ(bus, "pause resume ");
}

}  // namespace
}  // namespace quillabo
