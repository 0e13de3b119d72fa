/*
 * Drives a progress bar that pops in, fills and pops out, mostly on messages that carry a key.
 * `progressDic` keeps a value for each key, and `m_currentProgressKey` names the one on show. For
 * that key `setProgress` only raises the target; `Update` eases the fill towards it and, once
 * full, raises `OnProgressFillDone`, forgets the key and hides the bar. `progressFromTo` moves the
 * fill with a tween instead. Both draw through `ShowFill`, which keeps picture, percentage and
 * mark in step.
 */
#include "shell/widgets/progress_indicator.h"

#include "core/events/messenger.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr float popInTime = 0.2f, popOutTime = 0.3f;
/// Within this of 1, the bar is full.
constexpr float fullMargin = 0.01f;
/// Show requests that follow one another within this many seconds belong to one rub.
constexpr double rubGap = 0.5;

}  // namespace

QUILLABO_COMPONENT(ProgressIndicator);

void ProgressIndicator::Describe(Description& d) {
    d.Field("background", &ProgressIndicator::background);
    d.Field("progress", &ProgressIndicator::progress);
    d.Field("text", &ProgressIndicator::text);
    d.Field("mark", &ProgressIndicator::mark);
    d.Field("speed", &ProgressIndicator::m_speed);
    d.Field("OnProgressFillDone", &ProgressIndicator::OnProgressFillDone);
}

void ProgressIndicator::Awake() {
    barWidth = progress->preferredWidth();
    if (!mark) return;
    // The mark's place at zero fill, from which `ShowFill` measures.
    markStartPos = mark->anchoredPosition();
    mark->SetActive(false);
}

void ProgressIndicator::ForEachEvent(auto each) {
    each(EVENT_SHOW_PROGRESS, &ProgressIndicator::showProgress);
    each(EVENT_SET_PROGRESS, &ProgressIndicator::setProgress);
    each(EVENT_HIDE_PROGRESS, &ProgressIndicator::OnHideRequest);
    // The cast picks the overload that takes a key, as the bare name would be ambiguous.
    each(EVENT_RESET_PROGRESS,
         static_cast<void (ProgressIndicator::*)(const std::string&)>(&ProgressIndicator::resetProgress));
    each(EVENT_ANIMATION_PROGRESS, &ProgressIndicator::progressFromTo);
}

void ProgressIndicator::OnEnable() {
    ForEachEvent([this](events::Name name, auto method) { Messenger::AddListener(name, this, method); });
}

void ProgressIndicator::OnDisable() {
    ForEachEvent([this](events::Name name, auto method) { Messenger::RemoveListener(name, this, method); });
}

// ---- Keys

float ProgressIndicator::GetProgress(const std::string& key) const {
    auto found = progressDic.find(key);
    // An unknown key counts as 0 and is not added.
    return found == progressDic.end() ? 0 : found->second;
}

void ProgressIndicator::addProgressKey(const std::string& key) {
    // A key already stored keeps its value. The empty key is never stored, because it stands for
    // no key on show.
    if (!key.empty()) progressDic.try_emplace(key, 0.0f);
}

void ProgressIndicator::removeProgressKey(const std::string& key) {
    if (key.empty()) return world().log().Info("this was something wrong with the key: {}", key);
    // `Update` passes `m_currentProgressKey` itself, so the erase must come before the clear,
    // which then empties `key` too.
    progressDic.erase(key);
    m_currentProgressKey.clear();
}

// ---- The fill

void ProgressIndicator::setProgress(const std::string& key, float value) {
    auto stored = progressDic.find(key);
    if (stored == progressDic.end()) {
        // A new key is only entered, at 0; `value` is not used in this call.
        addProgressKey(key);
    } else if (key != m_currentProgressKey) {
        // Another key's bar appears at its value at once, without easing.
        swithProgress(key, value);
    } else if (value > progress->fillAmount()) {
        // The bar does not run back: at a fill of 0.4, a value of 0.3 is ignored, while 0.6 is
        // stored and becomes the target.
        m_targetProgress = stored->second = value;
    }
}

void ProgressIndicator::swithProgress(const std::string& key, float value) {
    m_currentProgressKey = key;
    m_targetProgress = value;
    ShowFill(value);
}

void ProgressIndicator::resetProgress() {
    swithProgress({}, 0);
}

void ProgressIndicator::resetProgress(const std::string& key) {
    removeProgressKey(key);
    resetProgress();
}

void ProgressIndicator::progressFromTo(float from, float to, float seconds) {
    // With no target, the easing of `Update` keeps out of it.
    resetProgress();
    // The tween is given no start value, so the fill must be set first.
    ShowFill(from);
    tween::Fill(progress, to, seconds)
        .SetEase(Ease::Linear)
        .OnUpdate(this, [this] { ShowFill(progress->fillAmount()); })
        .OnComplete(this, [this] { HideAndReset(); });
}

void ProgressIndicator::Update() {
    // A target of 0 means there is nothing to ease towards.
    if (!m_isActive || m_targetProgress <= 0) return;
    ShowFill(Lerp(progress->fillAmount(), m_targetProgress, m_speed));
    // Easing only creeps up on its target, so 0.991 already counts as full. The fill is tested,
    // not the target, so a target of 0.95 never completes the bar.
    if (1 - progress->fillAmount() >= fullMargin) return;
    // During the event the key is still current and stored.
    OnProgressFillDone.Raise();
    removeProgressKey(m_currentProgressKey);
    // Clears `m_isActive`, so the next frame does not report the same bar as done again.
    HideAndReset();
}

void ProgressIndicator::ShowFill(float fill) {
    progress->setFillAmount(fill);
    fill = progress->fillAmount();
    // The cast cuts off the fraction, so 0.996 reads 99%.
    text->setText(fmt::format("{}%", static_cast<int>(fill * 100)));
    // With a bar 300 wide, a fill of 0.5 puts the mark 150 from its start.
    if (mark) mark->setAnchoredX(markStartPos.x + barWidth * fill);
}

// ---- Coming and going

void ProgressIndicator::showProgress(const std::string& key) {
    // Tools ask in every frame of a rub. If each request popped it in anew, it would never get to its size.
    double gap = world().time() - std::exchange(lastShowRequest, world().time());
    // Worked out before `swithProgress` makes `key` the current one, after which a new key would
    // look like the same rub. Requests 0.1 s apart belong together; one after 0.6 s pops in anew.
    bool sameRub = m_isActive && key == m_currentProgressKey && gap < rubGap;
    addProgressKey(key);
    swithProgress(key, GetProgress(key));
    if (!sameRub) PopIn();
}

void ProgressIndicator::PopIn() {
    m_isActive = true;
    Object& frame = background->object();
    // Stops a pop-out still running, which would switch the frame off at its end.
    tween::Kill(frame);
    frame.setLocalScale(Vec3(0));
    frame.SetActive(true);
    // The mark stays hidden until the frame has its full size.
    if (mark) mark->SetActive(false);
    tween::Scale(frame, 1.0f, popInTime).SetEase(Ease::OutBack).OnComplete(this, [this] {
        if (mark) mark->SetActive(true);
    });
}

void ProgressIndicator::hideProgress(std::function<void()> callback) {
    // Stops the easing in `Update` at once, though the frame takes another 0.3 s to shrink.
    m_isActive = false;
    m_currentProgressKey.clear();
    if (object().childCount() > 1) object().Child(1)->SetActive(false);
    Object& frame = background->object();
    tween::Kill(frame);
    // The pop-out starts from full size even if it cuts a pop-in short.
    frame.setLocalScale(Vec3(1));
    tween::Scale(frame, 0.0f, popOutTime).SetEase(Ease::InBack).OnComplete(this, [this, callback] {
        if (mark) mark->SetActive(false);
        background->SetActive(false);
        if (callback) callback();
    });
}

void ProgressIndicator::HideAndReset() {
    // The reset waits for the end of the pop-out, so the bar is not seen dropping to 0% while it
    // shrinks.
    hideProgress([this] { resetProgress(); });
}

}  // namespace quillabo
