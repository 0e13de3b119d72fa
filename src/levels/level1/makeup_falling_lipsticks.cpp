// A plank of lipsticks is tossed up, and the child catches them as they tumble down.
#include "interaction/touch/sprite_touch.h"
#include "levels/level1/make_slime_step2.h"
#include "levels/level1/tumble.h"
#include "levels/level_page_manager.h"

namespace quillabo::Level1 {
namespace {

constexpr float fallInterval = 1.5f;
/// They stop after this long, so that the first one is easy to catch.
constexpr float timeBeforeHint = 3;

void Freeze(Ref<SpriteTouch> lipstick) {
    lipstick->Require<Tumble>()->setEnabled(false);
    if (Ref<Object> hand = lipstick->object().TryFind("hand")) {
        hand->setAngle(0);
        hand->SetActive(true);
        lipstick->setTouchEnable(true);
    }
}

}  // namespace

Routine MakeSlimeStep2::AddLipsticks() {
    Voice("addLipsticksVo");
    co_await SlideIn(plankLipstick);
    auto dusk = plankLipstick->Find<SpriteRenderer>("Mask");
    Fade(dusk, 0.5f, 0.3f);
    Voice("moveLipsticksUpVo");
    co_await Swipe(plankLipstick, {.to = {0, 2}});

    Sound("plateTurn");
    tween::LocalRotate(plankLipstick, 360.0f, 1).Relative();
    co_await tween::MoveY(plankLipstick, 4.7f, 1).Relative().SetEase(Ease::Linear);
    co_await SlideIn(lipsticks_ui);

    page().ResetAwardCount();
    Ref<Object> board = plankLipstick->Find("plank");
    tween::MoveY(board, 5, 0.5f).Relative().OnComplete([board] { board->SetActive(false); });
    m_catchList = plankLipstick->GetAllInChildren<SpriteTouch>();
    for (Ref<SpriteTouch> lipstick : m_catchList) {
        // One that was caught before they stop would leave the others frozen, with nothing to set them going again.
        lipstick->setTouchEnable(false);
        lipstick->onDown.Add(this, [this, lipstick] { CatchLipstick(lipstick); });
        const auto turn = static_cast<float>(std::max(lipstick->object().siblingIndex() - 1, 0));
        lipstick->object().Add<Tumble>()->Begin(turn * fallInterval);
    }
    co_await Seconds(timeBeforeHint);
    std::ranges::for_each(m_catchList, Freeze);
    co_await Until([this] { return m_catchList.empty(); });

    Fade(dusk, 0, 0.3f);
    Celebrate();
    co_await Seconds(0.2f);
    co_await SlideOut(lipsticks_ui);
    co_await Seconds(0.5f);
}

void MakeSlimeStep2::CatchLipstick(Ref<SpriteTouch> lipstick) {
    lipstick->onDown.Clear();
    // Those that are on their way to the slime have no listener any more.
    for (Ref<SpriteTouch> each : m_catchList) {
        const bool falling = !each->onDown.empty();
        each->setTouchEnable(falling);
        each->Require<Tumble>()->setEnabled(falling);
    }

    if (Ref<Object> hand = lipstick->object().TryFind("hand")) hand->SetActive(false);
    auto slash = lipstick->Find<ParticleSystem>("slidePar");
    slash->Play();
    tween::MoveX(slash, 1, 0.2f).Relative();
    Sound("cutLipstick");
    Run(LandLipstick(lipstick));
}

Routine MakeSlimeStep2::LandLipstick(Ref<SpriteTouch> lipstick) {
    Ref<Slot> slot = GetSlot("15lipstick", lipstick->object().siblingIndex());
    auto picture = lipstick->object().Child(0)->Require<SpriteRenderer>();
    picture->setAlpha(1);
    co_await JumpOnto(picture, slot->currentDisplay(), {.seconds = 0.7f, .scale = 0.7f, .spin = 360});

    lipstick->SetActive(false);
    std::erase(m_catchList, lipstick);
    Reveal(slot);
    Sparkle(slot->currentDisplay());
    page().PlayRandomAwardSound();
    Fade(lipsticks_ui->Child(m_landed++)->Child(0)->Require<SpriteRenderer>(), 1, 0.1f);
}

}  // namespace quillabo::Level1
