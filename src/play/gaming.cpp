/*
 * Takes the level from the choice of an operation to its start. `Start` puts the slime's pictures
 * on the chooser and collects its buttons, which `UiAnimation` then flies in and makes clickable,
 * so it must run after `Start`. A click stores `operationIndex` and begins a cross-fade, whose
 * callbacks are `SwitchOperationIn` for the scenery and `StartGame` for the operation itself.
 * Those two read `slimeIndex` and `operationIndex` to pick pictures, music and voice.
 */
#include "play/gaming.h"

#include "bridge/ads/game_helper.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_util.h"
#include "core/util/display_objects.h"
#include "core/util/display_sprite_frames.h"
#include "core/util/skeletal_anim_extensions.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "levels/level_page_manager.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/loading/loading.h"
#include "shell/pages/map_page_view_controller.h"
#include "shell/steps/common.h"
#include "shell/widgets/mask_cross_fade.h"
#include "shell/widgets/tool_icon_button.h"

namespace quillabo::Level4 {
namespace {

constexpr int rows = 3, buttonsInRow = 3;
constexpr float flyInTime = 0.3f, rowInterval = 0.2f, coverTime = 0.5f;

void Show(Ref<DisplaySpriteFrames> frames, int index) {
    frames->displayIndex = index;
    frames->RefreshDisplay();
}

}  // namespace

QUILLABO_COMPONENT(Gaming);

void Gaming::Describe(Description& d) {
    d.Field("chooseUi", &Gaming::chooseUi);
    d.Field("bgs", &Gaming::bgs);
    d.Field("slime", &Gaming::slime);
    d.Field("hitArea", &Gaming::hitArea);
    d.Field("hole", &Gaming::hole);
    d.Field("print", &Gaming::print);
    d.Field("slimeOperations", &Gaming::slimeOperations);
}

void Gaming::Start() {
    slimeIndex = MapPageViewController::SlimeIndex(world());
    // The background, and the slime on each button.
    for (const auto& frames : chooseUi->GetAllInChildren<DisplaySpriteFrames>(Among::All)) Show(frames, slimeIndex);
    _toolIconButtons = chooseUi->GetAllInChildren<ToolIconButton>(Among::All);
    AudioUtil::Init(world(), "level4");
}

Routine Gaming::UiAnimation() {
    for (int row = 0; row < rows; ++row) {
        for (const auto& button : _toolIconButtons) {
            int index = button->object().siblingIndex();
            // The row is the index divided by three, capped at the last row: button 4 comes in row
            // 1, and a button 9 would join row 2 instead of never appearing. Only the first button
            // of a row brings the sound.
            if (std::min(index / buttonsInRow, rows - 1) == row)
                Common::MoveIn(button, {}, /*punchScale=*/true, flyInTime, /*sound=*/index == row * buttonsInRow);
        }
        // Shorter than the 0.3 s flight, so each row sets off while the one before is still
        // moving.
        co_await Seconds(rowInterval);
    }
    AudioUtil::PlaySound(world(), "chooseSlimeOperationVo");
    // Listeners are added last, so no operation can be chosen while the rows are coming in. Each
    // lambda copies its button, as the loop's reference is gone by the time of a click.
    for (const auto& button : _toolIconButtons) button->onClickEvent.Add(this, [this, button] { OpSelected(button); });
}

void Gaming::OpSelected(Ref<ToolIconButton> btn) {
    AudioUtil::StopSound(world(), "chooseSlimeOperationVo");
    AudioUtil::PlaySound(world(), "slimeOperationVo");
    // The button's place among its siblings is the operation. The buttons, the enum and the
    // children of `slimeOperations` must therefore keep the same order.
    operationIndex = static_cast<SlimeOperation>(btn->object().siblingIndex());
    // The fade calls back after this method has returned, so the callbacks carry their own copy of
    // the reference.
    Ref<Gaming> self = this;
    MaskCrossFade::Instance(world())->CrossFade([self] { self->SwitchOperationIn(); }, [self] { self->StartGame(); },
                                                coverTime);
}

void Gaming::SwitchOperationIn() {
    chooseUi->SetActive(false);
    bgs->SetActive(true);
    // For `TwoHandPull5` the shared slime is neither activated nor given its picture here.
    if (operationIndex != SlimeOperation::TwoHandPull5) {
        slime->SetActive(true);
        SkeletalAnimExtensions::ChangeSlotDisplay(slime, "slime", slimeIndex);
    }
    Show(hole, slimeIndex);
    Show(print->GetInChildren<DisplaySpriteFrames>(Among::All), slimeIndex);
    // The backgrounds lie in pairs, two for each slime: slime 2 uses frame 4, or frame 5 for
    // `AddDecAndRoll3`.
    Show(bgs, 2 * slimeIndex + (operationIndex == SlimeOperation::AddDecAndRoll3 ? 1 : 0));
    slimeOperations->ChangeDisplayWithIndex(static_cast<int>(operationIndex));
    AudioManager::Instance(world()).PlayBgMusic(fmt::format("Sounds/bgm_a{}", operationNumber()));
    // The comparison goes by enum order, so a value inserted before `AddDecAndRoll3` would get the
    // advert too.
    if (operationIndex <= SlimeOperation::AddDecAndRoll3) GameHelper::ShowFullScreenAds(world(), true);
}

void Gaming::StartGame() {
    // Goes to the child that `SwitchOperationIn` has just displayed, by the same index. A receiver
    // is required, so each operation object needs a component that answers `StartGame`.
    slimeOperations->object().Child(static_cast<int>(operationIndex))->SendMessage("StartGame", {}, Receiver::Required);
    AudioUtil::PlaySound(world(), fmt::format("startSlimeOperationVo{}", operationNumber()));
    auto page = LevelPageManager::Instance(world());
    page->ResetAwardCount();
    page->uiController()->ShowShareBtn();
}

void Gaming::OnClickNext() {
    Loading::Create(world(), "Level4", 0)->isFastLoading = true;
}

}  // namespace quillabo::Level4
