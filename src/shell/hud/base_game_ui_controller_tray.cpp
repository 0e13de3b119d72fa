// What slides in from the side of the overlay: the tray with its bars of icons, and the panels.
#include "core/audio/audio_manager.h"
#include "core/util/transform_extensions.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "shell/hud/base_game_ui_controller.h"
#include "shell/loading/block_layer.h"
#include "shell/pages/base_page_manager.h"
#include "shell/widgets/dy_icon_atlas.h"

namespace quillabo {
namespace {

// The blocking times are set by hand and must outlast the moves they cover. Leaving takes 0.1 +
// 0.3 = 0.4 s under a block of 0.6 s, and a swap of bars takes 0.75 s under one of 1.1 s. Change
// them together.
constexpr float trayHiddenX = 800, trayTime = 0.3f;
constexpr float trayInDelay = 0.5f, trayInSoundDelay = 1;
constexpr float trayOutDelay = 0.1f, trayOutSoundDelay = 0.4f, trayOutBlockTime = 0.6f;
constexpr float barTime = 0.75f, barSwapBlockTime = 1.1f;
constexpr Vec2 parkingPlace{2000, 2000};
constexpr float panelTravel = 7.68f, panelTime = 0.7f;

/// By the clock and not by a tween's end, which would never come if the tween were killed.
void BlockInput(World& world, float seconds) {
    // The two calls belong side by side: Remove takes the newest sheet, which is the one just put
    // up, and leaves it standing for the given time.
    BlockLayer::Show(world);
    BlockLayer::Remove(world, seconds);
}

void SwitchTogglesOff(const Object& bar) {
    auto group = bar.Get<ToggleGroup>();
    // A group may insist that one toggle stays on, so it is told to let go for the length of the
    // loop. Afterwards the flag is false, whatever it was before.
    if (group) group->allowSwitchOff = true;
    for (Ref<Object> icon : bar.ChildList())
        if (auto toggle = icon->Get<Toggle>()) toggle->setIsOn(false);
    if (group) group->allowSwitchOff = false;
}

// The side is read from where the panel is now: at x 2 it leaves by +7.68, at x -2 by -7.68. The
// very middle counts as right.
float WayOut(Ref<Object> panel) {
    return panel->position().x >= 0 ? panelTravel : -panelTravel;
}

}  // namespace

// A tray found below the overlay takes precedence over the one the scene has set, which stays only
// if none is found. Bars are added after those that the scene lists, so the scene's own keep their
// indices.
void BaseGameUIController::FindTray() {
    if (auto tray = object().TryFind("Bottom_Anchor/SecondBar")) secondBar = tray;
    if (secondBar) m_SecondContent = secondBar->Find<RectTransform>("ScrollBar/Viewport/Content");
    secondIconsParent = object().TryFind("Bottom_Anchor/SecondIcons");
    if (!secondIconsParent) return;
    for (auto bar : secondIconsParent->GetAllInChildren<HorizontalLayoutGroup>(Among::All)) secondIcons.push_back(bar);
}

Ref<Object> BaseGameUIController::ShowSecondBar(std::string_view barName) {
    // Entries that are null are skipped, and the first of several bars with one name wins.
    auto found = std::ranges::find_if(secondIcons, [&](Ref<Object> bar) { return bar && bar->name == barName; });
    return found == secondIcons.end() ? nullptr : ShowSecondBar(*found);
}

Ref<Object> BaseGameUIController::ShowSecondBar(int index) {
    // Unlike an unknown name, which gives null, a wrong index is an error.
    if (index < 0 || index >= std::ssize(secondIcons)) throw Error("the overlay has no icon bar {}", index);
    return ShowSecondBar(secondIcons[static_cast<size_t>(index)]);
}

Ref<Object> BaseGameUIController::ShowSecondBar(Ref<Object> bar) {
    // Without a tray the bar is handed back untouched.
    if (!secondBar) return bar;
    if (auto icons = bar->Get<DyIconAtlas>()) icons->Init(BasePageManager::cached(world()).loadedSprite);
    // A tray on its way out is finished first, while its old bars are still in the content for
    // PutTrayAway to switch off. Left running, it would hide the tray again with the new bar in
    // it.
    trayLeaving.Complete();
    ClearSecondBarContent();

    // Must be read before the next line switches the tray on.
    bool wasShowing = secondBar->activeSelf();
    secondBar->SetActive(true);
    bar->SetParent(m_SecondContent, Keep::Local);
    bar->setLocalScale(Vec3(1));
    bar->SetActive(true);
    world().Get<Canvases>().UpdateLayout();  // A bar that has never been shown has no width yet.

    auto rect = bar->Require<RectTransform>();
    // The content takes the width of the bar, so the scrolling range fits this bar and not the
    // last one.
    m_SecondContent->setWidth(rect->width());
    m_SecondContent->setAnchoredPosition(Vec2(0));
    if (auto view = secondBar->GetInChildren<ScrollRect>()) view->StopMovement();
    // The bar starts half its width to the left, a bar of 600 at -300, and slides to 0 below.
    rect->setAnchoredPosition({-rect->width() / 2, 0});

    // A hidden tray needs 0.5 + 0.3 = 0.8 s to come in, and the bar waits that long. If the tray
    // is already there, the bar starts at once.
    float arrival = wasShowing ? 0 : trayInDelay + trayTime;
    BlockInput(world(), wasShowing ? barSwapBlockTime : arrival);
    if (!wasShowing) SlideTrayIn();
    tween::Kill(bar);
    tween::AnchorMoveX(bar, 0, barTime).SetEase(Ease::InOutSine).SetDelay(arrival);
    return bar;
}

void BaseGameUIController::SlideTrayIn() {
    // Ends any other tween of the tray, which would work against the move to 0.
    tween::Kill(secondBar);
    AudioManager::Instance(world()).PlaySoundEffect("UI/RopeSwing", 1, trayInSoundDelay);
    tween::AnchorMoveX(secondBar, 0, trayTime).SetDelay(trayInDelay);
}

void BaseGameUIController::HideSecondBar() {
    // An empty tray has nothing to put away, so no sheet goes up and no sound is played.
    if (!m_SecondContent || m_SecondContent->object().childCount() == 0) return;
    BlockInput(world(), trayOutBlockTime);
    tween::Kill(secondBar);
    AudioManager::Instance(world()).PlaySoundEffect("UI/tray_out", 1, trayOutSoundDelay);
    trayLeaving = tween::AnchorMoveX(secondBar, trayHiddenX, trayTime).SetDelay(trayOutDelay);
    trayLeaving.OnComplete(this, [this] { PutTrayAway(); });
}

// The bars stay in the content, switched off; ClearSecondBarContent parks them when the next bar
// is shown.
void BaseGameUIController::PutTrayAway() {
    for (Ref<Object> bar : m_SecondContent->object().ChildList()) SwitchTogglesOff(*bar);
    secondBar->SetActive(false);
    if (auto close = secondBar->TryFind("CloseBtn")) close->SetActive(false);
}

void BaseGameUIController::ClearSecondBarContent() {
    if (!m_SecondContent) return;
    for (Ref<Object> bar : m_SecondContent->object().ChildList()) {
        // A slide still under way would draw the parked bar's x back to 0.
        tween::Kill(bar);
        bar->SetActive(false);
        bar->SetParent(secondIconsParent, Keep::Local);
        // Set after the change of parent, because an anchored position is measured from the
        // parent.
        bar->Require<RectTransform>()->setAnchoredPosition(parkingPlace);
    }
}

// ---- Side panels

void BaseGameUIController::SetupTransform(Ref<Object> t) {
    SetPositionXOffset(t, WayOut(t));
}

// The side is read from the position, so the panel must be waiting outside. One meant for 0 waits
// at 7.68, which is over the limit of 7.679, and goes left; one meant for -2 waits at -9.68 and
// goes right.
void BaseGameUIController::ShowTransform(Ref<Object> t, Callback callback, bool sound) {
    if (sound) AudioManager::Instance(t->world()).PlaySoundEffect("UI/tray_in");
    t->SetActive(true);
    // The margin is for a panel whose place is the very middle.
    float way = t->position().x > panelTravel - 1e-3f ? -panelTravel : panelTravel;
    tween::MoveX(t, way, panelTime).Relative().SetEase(Ease::OutBack).OnComplete(t, std::move(callback));
}

// The panel must be standing at its shown place. It is still active when it has gone out; a caller
// that wants it off can do that in the callback.
void BaseGameUIController::HideTransform(Ref<Object> t, Callback callback, bool sound) {
    if (sound) AudioManager::Instance(t->world()).PlaySoundEffect("UI/tray_out");
    tween::MoveX(t, WayOut(t), panelTime).Relative().SetEase(Ease::InBack).OnComplete(t, std::move(callback));
}

}  // namespace quillabo
