// The subtitle panel at the bottom of the screen (the template "story/subtitles"): a bubble, the speaker's head, the
// text typed in pages, and a button that goes on.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Image;
class Text;
class UITouchScale;

class BottomText final : public Component {
public:
    /// The panel slides up from below, or its content grows from nothing.
    enum class AppearAniamtion { MOVE, SCALE };

    static void Describe(Description& d);

    Ref<Text> bottomText;
    Ref<Image> bgImage;
    // These two may be empty.
    Ref<UITouchScale> btnNext;
    Ref<Image> headIcon;
    Ref<Object> content;
    /// The button comes by itself once the text is typed.
    bool autoShowNext = false;
    AppearAniamtion appearAnimation = AppearAniamtion::MOVE;
    Event<> OnNextClick;

    /// With `right` the words stand to the right of the head.
    void ShowText(const std::string& text, float animationTime, bool right);
    /// On the same side as the last time.
    void ShowText(const std::string& text, float time) { ShowPage(text, time); }
    void HideText() { HideTextDelay(0); }
    void HideTextDelay(float delay);

    void ShowNext() { PopNext(0); }
    void HideNext();
    void NextClick();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowPage(const std::string& text, float time);
    void Appear();
    void PopNext(float delay);
    float side() const { return _defaultDirection ? 1.0f : -1.0f; }

    bool _defaultDirection = true;
};

}  // namespace quillabo
