/*
 * Types subtitles page by page in a panel that comes and goes by tweens. ShowText and the
 * showTimelineText event both lead to ShowPage, which brings the panel in through Appear and
 * chains the following pages; HideTextDelay takes it out again. The tweens share their targets, so
 * a new step mostly kills or completes the running one first, lest a late completion act on newer
 * text. A press on the button cuts the voice, hides the panel and then tells the listeners.
 */
#include "shell/story/bottom_text.h"

#include "core/events/messenger.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {
namespace {

constexpr int pageLength = 130;
constexpr float shownY = 50, hiddenY = -250;
// The slide is relative: on the right side the head goes from -470 by 230 to -240, on the left
// from 470 to 240.
constexpr float headHiddenX = -470, headSlide = 230;
constexpr float appearTime = 0.3f, leaveTime = 0.2f, fadeOutTime = 0.1f, typingDelay = 0.2f;
constexpr float headDelay = 0.5f, headTime = 0.5f;
constexpr float nextPopTime = 0.7f;
constexpr Color speechColor{181 / 255.0f, 102 / 255.0f, 37 / 255.0f, 1};

}  // namespace

QUILLABO_COMPONENT(BottomText);

void BottomText::Describe(Description& d) {
    d.prepare = RectTransform::Ensure;
    d.Field("bottomText", &BottomText::bottomText);
    d.Field("bgImage", &BottomText::bgImage);
    d.Field("btnNext", &BottomText::btnNext);
    d.Field("headIcon", &BottomText::headIcon);
    d.Field("content", &BottomText::content);
    d.Field("autoShowNext", &BottomText::autoShowNext);
    d.Field("appearAnimation", &BottomText::appearAnimation);
    d.Field("OnNextClick", &BottomText::OnNextClick);
}

// Puts the panel into its hidden state without a tween, so that the first Appear has somewhere to
// start from.
void BottomText::Start() {
    if (appearAnimation == AppearAniamtion::MOVE) {
        Require<RectTransform>()->setAnchoredY(hiddenY);
    } else {
        content->setLocalScale(Vec3(0));
    }
    if (btnNext) {
        btnNext->animable = false;
        btnNext->onTouchClick.Add(this, &BottomText::NextClick);
        HideNext();
    }
    if (headIcon) {
        headIcon->rectTransform().setAnchoredX(headHiddenX);
        bottomText->setColor(speechColor);
    }
}

void BottomText::OnEnable() {
    Messenger::AddListener(events::showTimelineText, this, &BottomText::ShowPage);
    Messenger::AddListener(events::hideTimelineText, this, &BottomText::HideText);
    Messenger::AddListener(events::hideTimelineTextDelay, this, &BottomText::HideTextDelay);
}

void BottomText::OnDisable() {
    Messenger::RemoveListener(events::showTimelineText, this, &BottomText::ShowPage);
    Messenger::RemoveListener(events::hideTimelineText, this, &BottomText::HideText);
    Messenger::RemoveListener(events::hideTimelineTextDelay, this, &BottomText::HideTextDelay);
}

void BottomText::ShowText(const std::string& text, float animationTime, bool right) {
    // Set before ShowPage, because Appear reads it through side(). Text that comes over the bus
    // keeps the last side.
    _defaultDirection = right;
    ShowPage(text, animationTime);
}

// The rest of a long text waits in the typing's own callback, so whatever stops the typing drops the rest too.
void BottomText::ShowPage(const std::string& text, float time) {
    const std::string page(FirstCharacters(text, pageLength));
    // The offset is the page's size in bytes, while pages are measured in characters.
    const std::string rest = text.substr(page.size());
    // Each page gets its share of the time. With 300 characters in 6 s, the first 130 take 2.6 s;
    // the remaining 170 get 3.4 s, of which the next 130 again take 2.6 s and the last 40 take 0.8
    // s. The typing delay comes on top for each page.
    const float pageTime = rest.empty() ? time : time * pageLength / static_cast<float>(CountCharacters(text));

    Appear();
    // The old typing must end before the text is emptied, or it would go on writing and then bring
    // in its own next page.
    tween::Kill(bottomText);
    bottomText->setText("");
    tween::Type(bottomText, page, pageTime).SetEase(Ease::Linear).SetDelay(typingDelay).OnComplete(this, [=, this] {
        if (!rest.empty()) return ShowPage(rest, time - pageTime);
        if (autoShowNext) ShowNext();
    });
}

// Runs for each page, so the head slides in anew with every one. A side of -1 mirrors the bubble
// through its scale.
void BottomText::Appear() {
    bgImage->object().setLocalScale({side(), 1, 1});
    tween::Kill(bgImage);
    tween::Fade(bgImage, 1, appearTime);
    if (headIcon) {
        tween::Kill(headIcon->object());
        // Back to the fixed start first, since the relative move would otherwise add up from call
        // to call.
        headIcon->rectTransform().setAnchoredX(side() * headHiddenX);
        tween::AnchorMoveX(headIcon, side() * headSlide, headTime)
            .Relative()
            .SetEase(Ease::OutBack)
            .SetDelay(headDelay);
    }
    if (appearAnimation == AppearAniamtion::MOVE) {
        tween::Kill(object());  // A slide-out that is still running would empty the new text.
        tween::AnchorMoveY(this, shownY, appearTime);
    } else {
        tween::Complete(content);
        tween::Scale(content, 1, appearTime);
    }
}

// The delay holds back only the bubble's fade and the panel's slide; the head, the button and a
// scaled content leave at once. In the scale form the words stay until ShowPage empties them.
void BottomText::HideTextDelay(float delay) {
    HideNext();
    if (headIcon) {
        tween::Kill(headIcon->object());
        tween::AnchorMoveX(headIcon, side() * headHiddenX, leaveTime).SetEase(Ease::InBack);
    }
    tween::Kill(bottomText);
    tween::Kill(bgImage);
    tween::Fade(bgImage, 0, fadeOutTime).SetDelay(delay);
    if (appearAnimation == AppearAniamtion::MOVE) {
        tween::AnchorMoveY(this, hiddenY, leaveTime).SetDelay(delay).OnComplete([this] { bottomText->setText(""); });
    } else {
        tween::Complete(content);
        tween::Scale(content, 0, leaveTime);
    }
}

void BottomText::PopNext(float delay) {
    if (!btnNext) return;
    tween::Kill(btnNext->object());
    btnNext->object().setLocalScale(Vec3(0));
    // The button takes touches only when fully grown. HideNext kills this tween, so a button
    // hidden halfway is not made touchable afterwards.
    tween::Scale(btnNext, 1, nextPopTime).SetEase(Ease::OutBack).SetDelay(delay).OnComplete([button = btnNext] {
        button->Require<Image>()->raycastTarget = true;
    });
}

void BottomText::HideNext() {
    if (!btnNext) return;
    btnNext->Require<Image>()->raycastTarget = false;
    tween::Kill(btnNext->object());
    btnNext->object().setLocalScale(Vec3(0));
}

void BottomText::NextClick() {
    // In this order: cutting the voice short runs its completion, which may bring the button back.
    Messenger::DispatchEvent(world(), events::skipText);
    HideText();
    // Raised last, so that text shown by a listener is not hidden by the call above.
    OnNextClick.Raise();
}

}  // namespace quillabo
