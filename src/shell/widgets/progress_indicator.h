// The progress bar of rubbing and pouring, driven over the event bus. A key names what is being filled; the bar
// remembers each key's value until it is full, and then hides by itself.
//
// Its second child, as a rule the mark, goes the moment the bar starts to hide.
#pragma once

#include <map>

#include "core/events/event_names.h"
#include "engine/scene/component.h"

namespace quillabo {

class Image;
class RectTransform;
class Text;

class ProgressIndicator : public Component {
public:
    static constexpr events::Name EVENT_SHOW_PROGRESS = events::showProgress;
    static constexpr events::Name EVENT_HIDE_PROGRESS = events::hideProgress;
    static constexpr events::Name EVENT_SET_PROGRESS = events::setProgress;
    static constexpr events::Name EVENT_RESET_PROGRESS = events::resetProgress;
    static constexpr events::Name EVENT_ANIMATION_PROGRESS = events::animateProgress;

    static void Describe(Description& d);

    /// The frame, which pops in and out with the fill and the label on it.
    Ref<Image> background, progress;
    Ref<Text> text;
    /// Rides on the edge of the fill. May be empty.
    Ref<RectTransform> mark;
    /// The share of the way that is left which the fill goes in each frame.
    float m_speed = 0.1f;
    Event<> OnProgressFillDone;

    bool isactive() const { return m_isActive; }
    float GetProgress(const std::string& key) const;

    /// Pops the bar in, at the key's value.
    void showProgress(const std::string& key);
    /// The fill never goes back. The first value of a key that has not been shown only opens the key.
    void setProgress(const std::string& key, float value);
    void hideProgress(std::function<void()> callback = {});
    /// Runs the fill from one value to the other, and then hides the bar.
    void progressFromTo(float from, float to, float seconds);
    /// Jumps to a value, and leaves the key's stored one alone.
    void swithProgress(const std::string& key, float value);
    void resetProgress();
    void resetProgress(const std::string& key);
    void addProgressKey(const std::string& key);
    void removeProgressKey(const std::string& key);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Calls `each(event, method)` for all that the bar answers.
    void ForEachEvent(auto each);
    void OnHideRequest() { hideProgress(); }
    void PopIn();
    void HideAndReset();
    void ShowFill(float fill);

    std::map<std::string, float> progressDic;
    std::string m_currentProgressKey;
    float m_targetProgress = 0;
    bool m_isActive = false;
    double lastShowRequest = 0;
    Vec2 markStartPos{0};
    float barWidth = 0;
};

}  // namespace quillabo
