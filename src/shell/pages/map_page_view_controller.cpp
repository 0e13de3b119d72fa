/*
 * Leads the child over the map and turns a tap on a level button into a scene change. Start sets
 * the opening page, and ShowAnim glides back to the first page before it arms the buttons.
 * OnLevelClick takes the controls away, notes the picked slime and opens the loading screen. Page
 * numbers double as indexes into levelTouches, which MoveRing relies on.
 */
#include "shell/pages/map_page_view_controller.h"

#include "bridge/ads/game_helper.h"
#include "core/audio/audio_manager.h"
#include "core/audio/audio_util.h"
#include "core/progress/progress_store.h"
#include "engine/particles/particle_system.h"
#include "shell/loading/block_layer.h"
#include "shell/loading/loading.h"
#include "shell/popups/rate_us_pop_up.h"
#include "shell/steps/common.h"
#include "shell/widgets/page_view.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {
namespace {

constexpr int openingPage = 2;
constexpr float glideTime = 0.7f;
constexpr float tapBlockTime = 0.5f, leaveDelay = 2;
constexpr int recipesBetweenRatings = 3;

}  // namespace

QUILLABO_COMPONENT(MapPageViewController);

void MapPageViewController::Describe(Description& d) {
    d.Field("pageView", &MapPageViewController::pageView);
    d.Field("levelsParent", &MapPageViewController::levelsParent);
    d.Field("storyBtn", &MapPageViewController::storyBtn);
    d.Field("circleIndicator", &MapPageViewController::circleIndicator);
    d.Field("prevPageBtn", &MapPageViewController::prevPageBtn);
    d.Field("nextPageBtn", &MapPageViewController::nextPageBtn);
}

void MapPageViewController::Start() {
    AudioUtil::Init(world(), "common");
    pageView->Init().GotoPage(openingPage, false);
}

Routine MapPageViewController::ShowAnim() {
    levelTouches = levelsParent->GetAllInChildren<UITouchScale>();
    // The buttons stand from the last page's to the first's, so after reversing, levelTouches[0]
    // belongs to page 0.
    std::ranges::reverse(levelTouches);

    // The layer stays for three waits of 0.7 seconds, 2.1 in all: one before the glide and one for
    // each page.
    BlockLayer::Show(world());
    co_await Seconds(glideTime);
    pageView->GotoPage(1, true);
    co_await Seconds(glideTime);
    // Added only after the wait for page 1, so the ring is first placed for page 0.
    pageView->onPageChange.Add(this, &MapPageViewController::MoveRing);
    pageView->GotoPage(0, true);
    co_await Seconds(glideTime);
    BlockLayer::Remove(world());

    ShowPageBtn();
    AudioUtil::PlaySound(world(), "chooseALevelVo");
    auto arm = [this](Ref<UITouchScale> button) {
        button->setEnabled(true);
        button->onTouchClick.Add(this, [this, button] { OnLevelClick(button); });
    };
    std::ranges::for_each(levelTouches, arm);
    if (storyBtn) arm(storyBtn);
    RateUsCheck();
}

void MapPageViewController::MoveRing() {
    const auto page = static_cast<size_t>(pageView->currentPage());
    // A negative page turns into a huge size_t, so this one check covers both ends. The ring then
    // stays where it is.
    if (page >= levelTouches.size()) return;
    circleIndicator->SetParent(levelTouches[page], Keep::Local);
    circleIndicator->setSiblingIndex(0);
    circleIndicator->setPosition(levelTouches[page]->position());
    circleIndicator->SetActive(true);
}

void MapPageViewController::ShowPageBtn() {
    Common::MoveIn(nextPageBtn);
    // Both arrows are wired in the callback of this one move, so neither turns a page before it
    // runs.
    Common::MoveIn(prevPageBtn, [this] {
        nextPageBtn->onTouchClick.Add(pageView.get(), &PageView::NextPage);
        prevPageBtn->onTouchClick.Add(pageView.get(), &PageView::PrevPage);
    });
}

void MapPageViewController::HidePageBtn() {
    for (Ref<UITouchScale> button : {nextPageBtn, prevPageBtn}) {
        // Cleared before the move, so a tap on an arrow that is leaving turns no page.
        button->onTouchClick.Clear();
        Common::MoveOut(button);
    }
}

void MapPageViewController::OnLevelClick(Ref<UITouchScale> button) {
    const std::string scene = button->name();
    HidePageBtn();
    BlockLayer::Show(world());
    BlockLayer::Remove(world(), tapBlockTime);
    circleIndicator->SetActive(false);

    AudioManager::Instance(world()).PlaySoundEffect("magic1");
    AudioManager::Instance(world()).PlaySoundEffect("UI/button");
    AudioUtil::StopSound(world(), "chooseALevelVo");
    AudioUtil::PlaySound(world(), scene + "ClickVo");
    // The siblings run from last to first, so the index is counted from the end: with three
    // children, sibling 2 gives 3 - 2 - 1 = 0 and sibling 0 gives 2. The story button leaves the
    // earlier pick as it was.
    if (button != storyBtn) SlimeIndex(world()) = levelsParent->childCount() - button->object().siblingIndex() - 1;
    button->object().GetInChildren<ParticleSystem>()->Play();

    // The ad request waits for OnLoadStart, which comes after the 2 seconds of delay, so the click
    // sounds and particles have that time first.
    Loading::Create(world(), scene, leaveDelay)->OnLoadStart.Add(this, [this, scene] {
        if (scene != "Level3") GameHelper::ShowFullScreenAds(world(), false);
    });
}

void MapPageViewController::RateUsCheck() {
    const auto& progress = ProgressStore::instance(world());
    const int recipes = progress.GetLvCompleteCount();
    // Zero has to be ruled out, since 0 % 3 is 0 as well. Counts of 3, 6 or 9 ask, unless a rating
    // is already recorded.
    if (recipes > 0 && recipes % recipesBetweenRatings == 0 && !progress.GetRateused())
        BasePopUp::Show<RateUsPopUp>(world(), "RateUsPopUp");
}

}  // namespace quillabo
