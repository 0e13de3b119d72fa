/*
 * Runs the decorating popup: the first bar chooses which second bar lies in the scroll view, and
 * the icons of that bar change the background, pen, pattern or stickers of baseDecorateItem. Awake
 * finds the parts and wires the icons, OnStart applies the defaults, and OnShow opens the pencil
 * bar. The active state of pencilIcons doubles as the drawing mode: ShowSecondBar sets it, and
 * Update draws only while it is on.
 */
#include "shell/popups/base_decorate_popup_controller.h"

#include "core/audio/audio_manager.h"
#include "core/bone2d/slot.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_assets.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/painter/render_texture_painter.h"
#include "shell/hud/base_game_view_controller.h"
#include "shell/pages/game_page_manager.h"
#include "shell/popups/base_decorate_item.h"
#include "shell/popups/confirm_pop_up_controller.h"
#include "shell/widgets/tool_icon_button.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {
namespace {

// clang-format off
constexpr std::array<Vec3, 15> penColors{{
    {73, 197, 49},  {9, 255, 243},  {74, 74, 74},   {225, 225, 225}, {133, 82, 66},
    {121, 67, 134}, {48, 57, 153},  {246, 222, 0},  {246, 139, 0},   {246, 53, 0},
    {255, 83, 185}, {244, 83, 255}, {164, 83, 255}, {83, 96, 255},   {83, 181, 255},
}};
// Used by ChangeBgColor when the background has neither files nor a slot; the index must be 0 to
// 14.
constexpr std::array<BaseDecoratePopupController::HSV, 15> backgroundShifts{{
    {0, 0, 1},   {125, 0.38f, 1}, {0, 0, 0.34f},   {173, 2.16f, 0.63f}, {329, 1.08f, 1},
    {254, 2, 1}, {196, 1, 1},     {217, 0.69f, 1}, {176, 1, 1},         {152, 1, 1},
    {118, 1, 1}, {88, 1, 1},      {47, 1, 1},      {6, 1, 1},           {0, 1, 1},
}};
// clang-format on

constexpr int mostStickers = 20;
// Where a second bar waits, on both axes, while another is shown.
constexpr Vec2 parked{2000};
constexpr float slideShare = 0.3f, slideTime = 1, slideDelay = 0.1f;
constexpr Vec2 hintStroke{50};
constexpr float hintTime = 0.85f;
constexpr int hintStrokes = 4;

// A start of "bg/color_" and the number 3 give "bg/color_3.png".
std::string NumberedFile(std::string_view start, int number) {
    return fmt::format("{}{}.png", start, number);
}

/// Makes `choose(icon)` all that the icons of a bar do.
void Wire(Ref<Object> bar, Owner user, const auto& choose) {
    for (const auto& button : bar->GetAllInChildren<ToolIconButton>(Among::All)) {
        // Clearing first means that wiring a bar again does not make one click act twice.
        button->onClickEvent.Clear();
        // Both captures are copies: `choose` is a temporary of the caller and is gone by the time
        // of a click.
        button->onClickEvent.Add(user, [choose, button] { choose(Ref<Object>(button)); });
    }
}

}  // namespace

QUILLABO_COMPONENT(BaseDecoratePopupController);

void BaseDecoratePopupController::Describe(Description& d) {
    using Self = BaseDecoratePopupController;
    BasePopUp::Describe(d);
    d.Field("messageKey", &Self::messageKey);
    d.Field("defaultBgColorIndex", &Self::defaultBgColorIndex);
    d.Field("defaultPenColorIndex", &Self::defaultPenColorIndex);
    d.Field("defaultPatternIndex", &Self::defaultPatternIndex);
    d.Field("baseColorPath", &Self::baseColorPath);
    d.Field("patternPath", &Self::patternPath);
    d.Field("stickerPath", &Self::stickerPath);
    d.Field("colorMat", &Self::colorMat);
}

// ---- Opening and closing

void BaseDecoratePopupController::Awake() {
    Ref<Object> content = container->object().Find("Content");
    baseDecorateItem = object().GetInChildren<BaseDecorateItem>(Among::All);
    handTip = content->Find<RectTransform>("HandUITip");
    secondContent = content->Find<RectTransform>("BottomUI/ScrollBar/Viewport/Content");
    pencilIcons = content->Find<RectTransform>("SecondIcons/PencilIcons");
    colorIcons = content->Find<RectTransform>("SecondIcons/ColorIcons");
    patternIcons = content->Find<RectTransform>("SecondIcons/PatternIcons");
    stickerIcons = content->Find<RectTransform>("SecondIcons/StickerIcons");

    auto& onClose = content->Find<UITouchScale>("CloseBtn")->onTouchClick;
    onClose.Clear();
    onClose.Add(this, [this] { Close(); });
    WireBars();
}

void BaseDecoratePopupController::WireBars() {
    // The order must match the icons of the first bar, which are looked up here by position.
    const std::array secondIcons{pencilIcons, colorIcons, patternIcons, stickerIcons};
    Wire(container->object().Find("Content/BottomUI/FirstBar"), this, [this, secondIcons](Ref<Object> icon) {
        // The last icon of the bar clears everything. In a bar of five, positions 0 to 3 open the
        // second bars and 4 ends up here.
        if (icon->siblingIndex() == icon->parent()->childCount() - 1) return ClearAll();
        ShowSecondBar(secondIcons.at(icon->siblingIndex()));
    });
    Wire(pencilIcons, this, [this](Ref<Object> icon) { ChangePenColor(icon); });
    Wire(colorIcons, this, [this](Ref<Object> icon) { ChangeBgColor(icon); });
    Wire(patternIcons, this, [this](Ref<Object> icon) { ChangePattern(icon); });
    Wire(stickerIcons, this, [this](Ref<Object> icon) { AddSticker(icon); });
    // Hidden until ShowSecondBar picks one; an active pencil bar would also put Update into
    // drawing mode.
    for (const auto& bar : secondIcons) bar->object().SetActive(false);
}

void BaseDecoratePopupController::Start() {
    // Set before the base's Start, so that whatever runs there already finds the view.
    checkViewLoaded = GamePageManager::gamePageInstance(world())->baseGameViewController;
    BasePopUp::Start();
}

void BaseDecoratePopupController::OnStart() {
    BasePopUp::OnStart();
    ChooseDefaults();
}

void BaseDecoratePopupController::OnShow() {
    BasePopUp::OnShow();
    ShowSecondBar(pencilIcons);
}

void BaseDecoratePopupController::OnClose() {
    BasePopUp::OnClose();
    if (!messageKey.empty()) ReportDone(messageKey);
}

// ---- Choices

void BaseDecoratePopupController::ChooseDefaults() {
    // Passing false leaves out the praise, since these are not the player's choices. ClearAll
    // comes through here too.
    ChangeBgColor(defaultBgColorIndex, false);
    ChangePenColor(defaultPenColorIndex, false);
    ChangePattern(defaultPatternIndex, false);
}

void BaseDecoratePopupController::ChangeBgColor(int index, bool sound) {
    // The first source that is set up wins: numbered files, then the rig's colour slot, then the
    // shift of a material. With none of them only the sound is left.
    if (!baseColorPath.empty()) {
        Run(LoadSpriteAndReplace(NumberedFile(baseColorPath, index), baseDecorateItem->baseDisplay));
    } else if (baseDecorateItem->colorSlot) {
        baseDecorateItem->colorSlot->setDisplayIndex(index);
    } else if (colorMat) {
        const HSV& shift = backgroundShifts.at(index);
        colorMat->SetFloat("_Hue", shift.h);
        colorMat->SetFloat("_Saturation", shift.s);
        colorMat->SetFloat("_Value", shift.v);
    }
    if (sound) Praise();
}

void BaseDecoratePopupController::ChangePenColor(int index, bool sound) {
    // Turns 0 to 255 into 0 to 1, so 133 becomes about 0.52. An index outside 0 to 14 makes `at`
    // throw.
    const Vec3 rgb = penColors.at(index) / 255.0f;
    // Picking a colour also puts the painter back to drawing lines.
    baseDecorateItem->mainPaint->paintType = RenderTexturePainter::PaintType::DrawLine;
    baseDecorateItem->mainPaint->penColor = {rgb.x, rgb.y, rgb.z, 1};
    if (sound) Praise();
}

void BaseDecoratePopupController::ChangePattern(int index, bool sound) {
    // A negative index stands for no pattern. It empties the sprite, or is handed to the slot as
    // it is, and earns no praise.
    const bool none = index < 0;
    if (patternPath.empty()) {
        if (baseDecorateItem->patternSlot) baseDecorateItem->patternSlot->setDisplayIndex(index);
    } else if (none) {
        baseDecorateItem->pattern->setSprite(nullptr);
    } else {
        // Pattern files are numbered from 1, so index 0 loads number 1. Background and sticker
        // files use the index unchanged.
        Run(LoadSpriteAndReplace(NumberedFile(patternPath, index + 1), baseDecorateItem->pattern));
    }
    if (sound && !none) Praise();
}

void BaseDecoratePopupController::AddSticker(Ref<Object> go) {
    // Counts the container's children, so a dropped sticker takes up a place until it has finished
    // vanishing.
    if (baseDecorateItem->stickerContainer->childCount() >= mostStickers) {
        AudioManager::Instance(world()).PlaySoundEffect("UI/Error", 1, 0.2f);
        return;
    }
    Praise();
    const auto& icon = go->Find<Image>("Icon")->sprite();
    Ref<SpriteRenderer> sticker = baseDecorateItem->AddSticker(icon->name());
    // Without files of its own the sticker shows the icon's picture at once. Otherwise it stays
    // empty until the file, numbered by the icon's position, has loaded.
    if (stickerPath.empty()) return sticker->setSprite(icon);
    Run(LoadSpriteAndReplace(NumberedFile(stickerPath, go->siblingIndex()), sticker));
}

void BaseDecoratePopupController::ClearAll() {
    auto question = ConfirmPopUpController::CreateAlert(world());
    // Enlarges the text of this newly made dialog only.
    question->txtInfo->fontSize += 5;
    question->Show("Delete it?", this, [this](bool yes) {
        if (!yes) return;
        // Nothing is touched before a yes. The defaults reset background, pen and pattern; the
        // drawing and the stickers have to be removed separately.
        ChooseDefaults();
        baseDecorateItem->mainPaint->ClearCanvas();
        for (Object& sticker : baseDecorateItem->stickerContainer->children()) sticker.Destroy();
    });
}

void BaseDecoratePopupController::Praise() {
    GamePageManager::gamePageInstance(world())->PlayRandomAwardSound();
}

// ---- Bars

void BaseDecoratePopupController::ClearSecondBarContent() {
    // The scroll content holds at most one bar, so its first child is the one to put away.
    if (secondContent->object().childCount() == 0) return;
    Ref<Object> bar = secondContent->object().Child(0);
    // Moved out of the content, so that the next bar is the only child there.
    bar->SetParent(this);
    bar->Require<RectTransform>()->setAnchoredPosition(parked);
    // For the pencil bar this also ends the drawing mode that Update checks.
    bar->SetActive(false);
}

void BaseDecoratePopupController::ShowSecondBar(Ref<RectTransform> bar) {
    // Comes first even if the same bar is chosen again: it is put away and then slides in anew.
    ClearSecondBarContent();
    bar->object().SetActive(true);
    bar->object().SetParent(secondContent, Keep::Local);
    bar->object().setLocalScale(Vec3(1));
    // The content takes the bar's width, so that scrolling covers just this bar, and goes back to
    // its start.
    secondContent->setWidth(bar->width());
    secondContent->setAnchoredPosition({0, 0});
    // A bar 1000 wide starts 300 to the side and slides to 0.
    bar->setAnchoredPosition({slideShare * bar->width(), 0});
    // A slide left over from the bar's last showing would pull against the new one.
    tween::Kill(bar->object());
    tween::AnchorMoveX(bar, 0, slideTime).SetEase(Ease::OutBack).SetDelay(slideDelay);

    // Stickers stay put under the pen.
    const bool drawing = bar == pencilIcons;
    for (const auto& area : baseDecorateItem->stickerContainer->GetAllInChildren<Collider>(Among::All))
        area->setEnabled(!drawing);
    ShowHandTip(drawing);
}

void BaseDecoratePopupController::ShowHandTip(bool drawing) {
    if (!handTip) return;
    // Leaving the pencil bar ends the hint for good; later calls stop at the check above.
    if (!drawing) return handTip->object().Destroy();
    // The hint is already playing, so a second tween is not laid over it.
    if (handTip->object().activeSelf()) return;
    handTip->object().SetActive(true);
    tween::AnchorMove(handTip, handTip->anchoredPosition() + hintStroke, hintTime).SetLoops(hintStrokes);
    // Four strokes of 0.85 s make 3.4 s, so the hand goes as the last one ends.
    handTip->object().Destroy(hintStrokes * hintTime);
}

// ---- Drawing

void BaseDecoratePopupController::Update() {
    if (!pencilIcons->object().activeSelf()) return;
    const Input& input = world().Get<Input>();
    const Vec2 pointer = input.pointerPosition();
    // The question lies over the item, and answering it must leave no mark.
    const bool pressed = input.pointerHeld() && !ConfirmPopUpController::instance(world());
    // Covers needs a point in the world, while the painter is given the pointer's own position.
    if (pressed && baseDecorateItem->Covers(Camera::Main(world())->ScreenToWorld(pointer))) {
        baseDecorateItem->mainPaint->Drawing(pointer);
    } else {
        // Ends the line on release and also when the pointer leaves the item, so that coming back
        // starts a new line rather than joining across the gap.
        baseDecorateItem->mainPaint->EndDraw();
    }
}

// Gives the hue in degrees from 0 up to 360, with saturation and value from 0 to 1 for colours in
// that range.
std::array<float, 3> BaseDecoratePopupController::rgb2hsv(Color color) {
    const auto [least, most] = std::minmax({color.r, color.g, color.b});
    const float chroma = most - least;
    // Greys, black among them, have no hue, and the divisions below would be by zero.
    if (chroma == 0) return {0, 0, most};
    // The 6 added for red keeps the hue from going negative: (1, 0, 0.5) gives 6 - 0.5 = 5.5,
    // which is 330 degrees. A full 6 wraps round to 0.
    const float sixths = most == color.r   ? 6 + (color.g - color.b) / chroma
                         : most == color.g ? 2 + (color.b - color.r) / chroma
                                           : 4 + (color.r - color.g) / chroma;
    return {60 * std::fmod(sixths, 6.0f), chroma / most, most};
}

std::array<float, 3> BaseDecoratePopupController::RGBConvertToHSV(Color color) {
    const auto [hue, saturation, value] = rgb2hsv(color);
    // The order here is hue, value, saturation, and the value alone is scaled to 255: (1, 0, 0.5)
    // gives {330, 255, 1}.
    return {hue, 255 * value, saturation};
}

}  // namespace quillabo
