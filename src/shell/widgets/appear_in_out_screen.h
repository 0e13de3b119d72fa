// A sprite that slides in from the left or right edge of the screen to rest just inside it, and out again.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quillabo {

class AppearInOutScreen : public Component {
public:
    enum class AppearType { Left, Right };

    struct EventCallBack {
        static void Describe(Description& d);
        Event<> OnShowBegin, OnShowEnd, OnHideBegin, OnHideEnd;
    };

    static void Describe(Description& d);

    AppearType appearType = AppearType::Left;
    /// Added to the x at which it rests.
    float appearOffsetX = 0;
    bool autoShow = false;
    float autoShowDelay = 0;
    /// Pulses once it is in.
    bool appearIndicate = false;
    /// Whether its object stays active once it is out.
    bool disappearActive = true;
    float showTime = 0.5f, hideTime = 0.5f;
    Ease appearEase = Ease::OutBack, disappearEase = Ease::InBack;
    std::shared_ptr<const AudioClip> showSound, disappearSound;
    EventCallBack eventCallBack;

    /// From `show` until it is all the way out.
    bool isShowing() const { return m_isShowing; }
    bool isShowEnd() const { return m_isShowEnd; }

    void show();
    Routine showWithDelay(float time);
    void hide();
    void hide(bool active);
    void indicateAnimation();

private:
    void Start() override;
    /// The x that lies so many of its own widths outside its edge of the screen.
    float BeyondEdge(float widths) const;
    void StopMoving();

    bool m_isShowing = false, m_isShowEnd = false;
    Tween pulse, slidingOut;
    Vec3 restScale{1};
};

}  // namespace quillabo
