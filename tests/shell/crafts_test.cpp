// Plays the sample scene Crafts with a finger: the jigsaw and the decorate popup.
#include "core/bone2d/slot.h"
#include "engine/assets/content.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "shell/popups/base_decorate_item.h"
#include "shell/popups/base_decorate_popup_controller.h"
#include "shell/popups/jigsaw_second_pop_controller.h"
#include "support/pixel_test.h"

namespace quillabo {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Not;

class CraftsTest : public PixelTest {
protected:
    // Loaded at once, so that the tests and the derived fixtures can look up objects straight
    // away.
    CraftsTest() { world.Get<Scenes>().LoadNow("Crafts"); }

    Vec2 OnScreen(Vec2 point) { return Camera::Main(world)->WorldToScreen(point); }
    void Tap(Ref<Object> object, float wait = 1.5f) {
        TapScreen(OnScreen(object->position()));
        StepSeconds(wait);
    }
    void Drag(Vec2 from, Vec2 to) {
        PressScreen(OnScreen(from));
        // The first 30 moves cover the way and the other 30 stay at its end, as the fraction is
        // capped at 1: move 15 is halfway, moves 30 and 45 are both at the target. What follows
        // the finger can catch up before the release.
        for (float i = 1; i <= 60; ++i) MoveScreen(OnScreen(Lerp(from, to, std::min(i / 30, 1.0f))));
        Release();
        StepSeconds(1);
    }
};

TEST_F(CraftsTest, EachPieceFitsItsOwnSlotAndTheLastFinishesTheJigsaw) {
    auto jigsaw = Find<JigsawSecondPopController>("Canvas/JigsawPopup");
    // Both lists are taken before anything is dragged, so index i keeps meaning the same piece and
    // its own slot, whatever dragging does to the order of the children.
    const auto pieces = jigsaw->topParts->ChildList(), slots = jigsaw->topPartsPoints->ChildList();
    int finished = 0;
    jigsaw->OnFinished.Add(world.root(), [&] { ++finished; });
    // The pieces need this time to scatter; a place read earlier would not be the one a piece
    // returns to.
    StepSeconds(5.5f);
    SaveShot("jigsaw-scattered");

    const Vec2 place = pieces[0]->position();
    // Piece 0 on slot 3 is a wrong match and has to go back to where it was picked up.
    Drag(place, slots[3]->position());
    EXPECT_LT(glm::distance(Vec2(pieces[0]->position()), place), 0.01f);

    for (int i : {3, 1, 0}) Drag(pieces[i]->position(), slots[i]->position());
    SaveShot("jigsaw-placing");
    StepSeconds(3);
    // The two texts are joined, so this reads 3 of 4.
    EXPECT_EQ(jigsaw->currentText->text() + jigsaw->totalText->text(), "34");
    EXPECT_EQ(finished, 0);

    Drag(pieces[2]->position(), slots[2]->position());
    StepSeconds(2.2f);
    SaveShot("jigsaw-done");
    // Dragging must leave the pieces under their parent in their first order.
    EXPECT_EQ(jigsaw->topParts->ChildList(), pieces);
    for (int i = 0; i < 4; ++i) EXPECT_LT(glm::distance(pieces[i]->position(), slots[i]->position()), 0.01f);
    StepSeconds(5);
    EXPECT_EQ(finished, 1);
    // The reference turns false because the popup is gone, not just hidden.
    EXPECT_FALSE(jigsaw);
    EXPECT_TRUE(Find("Canvas/DecoratePopup")->activeSelf());
}

class DecorateTest : public CraftsTest {
protected:
    // The order is that of the buttons in FirstBar, since Press uses the value as a child index.
    enum Button { pens, colors, patterns, stickers, clear };
    static constexpr Vec2 middle{0, 1.7f}, side{1.2f, 0}, outside{-3, 4.8f};

    /// Opens it once a fixture that builds it otherwise has done so.
    void SetUp() override {
        // Skips the jigsaw, which would otherwise have to be solved before this popup opens.
        Find("Canvas/JigsawPopup")->SetActive(false);
        Find("Canvas/DecoratePopup")->SetActive(true);
        StepSeconds(3);
    }

    Ref<Object> Part(std::string_view path) { return Find("Canvas/DecoratePopup/container/Content")->Find(path); }
    void Press(Button button) { Tap(Part("BottomUI/FirstBar")->Child(button)); }
    // The number counts within the bar that is open, so the button of that bar has to be pressed
    // first.
    void Choose(int icon) { Tap(Part("BottomUI/ScrollBar/Viewport/Content")->Child(0)->Child(icon), 0.5f); }
    void Answer(std::string_view path) { Tap(Find("Canvas/ConfirmPopUp/container")->Find(path), 2.5f); }
};

TEST_F(DecorateTest, WhatIsMadeStaysUntilTheChildAgreesToDeleteIt) {
    SaveShot("decorate-open");
    StepSeconds(3);
    // A point below the stroke, where the pen does not reach, so that it shows the background
    // alone.
    const Vec2 bare = middle - Vec2(0, 1);
    const Pixel blank = PixelAt(middle), sky = PixelAt(bare);
    Drag(middle - side, middle + side);
    EXPECT_THAT(PixelAt(middle), IsColor("#49c531"));
    Press(colors);
    Choose(1);
    EXPECT_NE(PixelAt(bare), sky);
    Press(patterns);
    Choose(1);
    Press(stickers);
    Choose(4);
    SaveShot("decorate-made");

    // Back to the pen before asking, so that the drag across the open question would leave a line
    // if it got through to the lid.
    Press(pens);
    Press(clear);
    SaveShot("decorate-question");
    Drag(bare - side, bare + side);
    Answer("no/btnNo");
    EXPECT_THAT(PixelAt(middle), IsColor("#49c531"));
    EXPECT_THAT(PixelAt(bare), Not(IsColor("#49c531")));
    Press(clear);
    Answer("yes/btnYes");
    // Both points must match the pixels taken before anything was made: the stroke is gone and so
    // is the chosen background.
    EXPECT_EQ(PixelAt(middle), blank);
    EXPECT_EQ(PixelAt(bare), sky);
    EXPECT_EQ(Part("lid/StickerContainer")->childCount(), 0);

    Tap(Part("CloseBtn"), 2);
    EXPECT_TRUE(Find("Canvas/TheEnd")->activeSelf());
}

TEST_F(DecorateTest, TwentyStickersFitAndOneDraggedOffMakesRoom) {
    Ref<Object> stuck = Part("lid/StickerContainer");
    Press(stickers);
    // One more than fits: the 21st choice must add nothing.
    for (int i = 0; i < 21; ++i) Choose(i % 5);
    ASSERT_EQ(stuck->childCount(), 20);

    const Vec2 pile = stuck->Child(0)->position();
    // With the pen chosen, even a drag that leaves the lid must not take a sticker along. The same
    // drag with the stickers open removes one, while a drag that ends on the lid only moves it.
    Press(pens);
    Drag(pile, outside);
    EXPECT_EQ(stuck->childCount(), 20) << "the pen must not move stickers";
    Press(stickers);
    Drag(pile, middle - side);
    EXPECT_EQ(stuck->childCount(), 20);
    Drag(pile, outside);
    EXPECT_EQ(stuck->childCount(), 19);
    Choose(0);
    EXPECT_EQ(stuck->childCount(), 20);
}

/// The lid takes its background colours and its stickers from numbered files.
class DecorateFromFilesTest : public DecorateTest {
protected:
    // Red rises and blue falls by 16 a step, which gives each of the numbers 0 to 14 its own
    // colour and stays within a byte: number 14 has red 224 and blue 26.
    static Pixel Shade(int i) { return {static_cast<uint8_t>(16 * i), 200, static_cast<uint8_t>(250 - 16 * i), 255}; }

    void SetUp() override {
        for (int i = 0; i < 15; ++i)
            SupplyPicture(fmt::format("streaming/card/back{}.png", i), Bitmap(460, 460, Shade(i)));
        // The stickers get shades 14, 11, 8, 5 and 2. None is shade 3, the background chosen in
        // the test, so a sticker cannot be mistaken for the lid.
        for (int i = 0; i < 5; ++i)
            SupplyPicture(fmt::format("streaming/card/sticker{}.png", i), Bitmap(120, 120, Shade(14 - 3 * i)));
        auto popup = Find<BaseDecoratePopupController>("Canvas/DecoratePopup");
        popup->baseColorPath = "card/back";
        popup->stickerPath = "card/sticker";
        DecorateTest::SetUp();
    }
};

TEST_F(DecorateFromFilesTest, TheChosenNumberPicksTheFile) {
    const Vec2 clear = middle - side;  // Of the hand that shows how to draw.
    // Before any choice the lid shows number 14, the last of the fifteen.
    EXPECT_EQ(PixelAt(clear), Shade(14));
    Press(colors);
    Choose(3);
    EXPECT_EQ(PixelAt(clear), Shade(3));

    Press(stickers);
    Choose(2);
    StepSeconds(1);
    Ref<Object> sticker = Part("lid/StickerContainer")->Child(0);
    EXPECT_THAT(sticker->name, HasSubstr("flower")) << "named after its icon";
    EXPECT_EQ(PixelAt(sticker->position()), Shade(14 - 3 * 2));
}

/// The lid takes its background colours and its patterns from the displays of two slots of a rig.
class DecorateFromSlotsTest : public DecorateTest {
protected:
    void SetUp() override {
        // The first slot has 15 displays, one per colour. The second has three, made from files 1
        // to 3 but counted from 0, so display 2 is the third file.
        world.Get<Content>().Supply("templates/test/looks.xml", R"(
            <Object name="looks"> <Rig>
              <Slot name="back"> <Repeat i="0..14"> <Display image="samples/crafts/lid"/> </Repeat> </Slot>
              <Slot name="pattern"> <Repeat i="1..3"> <Display image="streaming/decorate/pattern{i}.png"/> </Repeat> </Slot>
            </Rig> </Object>)");
        Ref<Object> looks = Instantiate(world, "test/looks", Part("lid"));
        auto item = Part("lid")->Require<BaseDecorateItem>();
        item->colorSlot = back = looks->Find<Bone2D::Slot>("back");
        item->patternSlot = pattern = looks->Find<Bone2D::Slot>("pattern");
        auto popup = Find<BaseDecoratePopupController>("Canvas/DecoratePopup");
        // Without the material and the path, the two slots are what is left to show a choice.
        popup->colorMat = nullptr;
        popup->patternPath.clear();
        DecorateTest::SetUp();
    }

    Ref<Bone2D::Slot> back, pattern;
};

TEST_F(DecorateFromSlotsTest, TheChosenNumberIsTheDisplayAndNoPatternIsNone) {
    EXPECT_EQ(back->displayIndex(), 14);
    EXPECT_EQ(pattern->displayIndex(), -1);
    Press(colors);
    Choose(4);
    Press(patterns);
    Choose(2);
    EXPECT_EQ(back->displayIndex(), 4);
    EXPECT_EQ(pattern->displayIndex(), 2);

    // Deleting goes back to the opening state, colour 14 and no pattern, and not to display 0.
    Press(clear);
    Answer("yes/btnYes");
    EXPECT_EQ(back->displayIndex(), 14);
    EXPECT_EQ(pattern->displayIndex(), -1);
}

TEST(DecorateColors, ConvertToHueSaturationAndValue) {
    using Popup = BaseDecoratePopupController;
    EXPECT_THAT(Popup::rgb2hsv({0.5f, 0.5f, 0.5f, 1}), ElementsAre(0, 0, 0.5f));
    // Red is largest, so the hue is 60 * (0 - 0.5) / 1 = -30, which wraps round to 330. The grey
    // above has no hue to compute, since its channels do not differ, and gets 0.
    EXPECT_THAT(Popup::rgb2hsv({1, 0, 0.5f, 1}), ElementsAre(FloatNear(330, 0.01f), 1, 1));
    EXPECT_THAT(Popup::RGBConvertToHSV({0.5f, 0.5f, 1, 1}), ElementsAre(240, 255, 0.5f));
}

}  // namespace
}  // namespace quillabo
