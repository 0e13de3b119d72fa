/*
 * Plays an opening animation and then a series of spoken lines, each with a typed text and a shift
 * of the picture strip. Awake sets the pose from which the opening starts; Show plays it and goes
 * on to StartText, while ShowText enters there directly. Both share soundIndex, which only goes
 * up, so lines already told are not repeated. Skip can break in at any point and reports through
 * OnSkiped instead of OnFinished.
 */
#include "shell/story/summary_display_ui.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "shell/story/audio_helper.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {
namespace {

constexpr Color clearWhite{1, 1, 1, 0};
constexpr float coverScale = 2, coverY = -137;
constexpr Vec2 textFrameSize{598, 191};
constexpr float beat = 0.5f, riseTime = 0.8f, settleTime = 1.2f, skipPopTime = 1;
/// The typing ends this long before the voice, and the next line comes this long after it.
constexpr float typingLead = 0.2f, linePause = 0.8f;

}  // namespace

QUILLABO_COMPONENT(SummaryDisplayUI);

void SummaryDisplayUI::Line::Describe(Description& d) {
    d.Field("text", &Line::text);
}

void SummaryDisplayUI::Describe(Description& d) {
    d.Field("startSoundPath", &SummaryDisplayUI::startSoundPath);
    d.Field("soundPath", &SummaryDisplayUI::soundPath);
    d.Field("typeSoundPath", &SummaryDisplayUI::typeSoundPath);
    d.Field("displayStrings", &SummaryDisplayUI::displayStrings);
}

void SummaryDisplayUI::Awake() {
    _bgImage = Find<Image>("BG");
    _nextBgImage = Find<Image>("FrontBG");
    _textBgImage = Find<Image>("BG/TextBG");
    _nextText = _bgImage->object().GetInChildren<Text>();
    _btnSkip = Find("SkipNextBtn");
    _displayParent = Find("BG/DisplayMask/Display");

    _textBgImage->rectTransform().setSizeDelta(Vec2(0));
    _nextBgImage->setColor(clearWhite);
    _bgImage->setColor(clearWhite);
    _bgImage->object().setLocalScale(Vec3(coverScale));
    _bgImage->rectTransform().setAnchoredY(coverY);
    _btnSkip->setLocalScale(Vec3(0));

    auto& onClick = _btnSkip->Require<UITouchScale>()->onTouchClick;
    // Handlers attached earlier are dropped, so a tap leads to this Skip alone.
    onClick.Clear();
    onClick.Add(this, &SummaryDisplayUI::Skip);
}

Routine SummaryDisplayUI::StartDisplay() {
    co_await Seconds(beat);
    AudioManager::Instance(world()).PlaySoundEffect(startSoundPath);
    co_await tween::Tint(_nextBgImage, Color::white, beat);
    co_await Seconds(beat);

    tween::AnchorMoveY(_bgImage, 0, riseTime);
    tween::Tint(_bgImage, clearWhite, beat);
    tween::SizeDelta(_textBgImage, textFrameSize, settleTime);
    // Only this tween is awaited. Those above run beside it for 0.8, 0.5 and 1.2 seconds, so none
    // outlasts it.
    co_await tween::Scale(_bgImage, 1, settleTime);

    Run(StartText());
    co_await Seconds(beat);
    tween::Scale(_btnSkip, 1, skipPopTime).SetEase(Ease::OutBack);
}

void SummaryDisplayUI::ShowText() {
    tween::Fade(_nextBgImage, 0, beat);
    Run(StartText());
}

Routine SummaryDisplayUI::StartText() {
    auto& audio = AudioManager::Instance(world());
    co_await Seconds(beat);
    // Tested between lines only: if the last listener leaves during a line, that line's wait still
    // runs out first.
    while (soundIndex < displayStrings.size() && !OnFinished.empty()) {
        _currentSoundName = fmt::format("{}{}", soundPath, soundIndex + 1);
        ShowNextDisplayImage();
        const float length = AudioHelper::Instance(world()).PlaySoundEffect(_currentSoundName);
        // The typing sound is one loop for the whole series, started with the first line and
        // stopped after the last or by Skip.
        if (soundIndex == 0) {
            _bgImage->SetActive(true);
            audio.PlayMusic(typeSoundPath, 1, /*isLoop=*/true);
        }
        _nextText->setText("");
        // For a voice of 3 seconds the text is typed in 2.8 and the next line starts after 3.8; a
        // voice under 0.2 seconds gives 0, not a negative time. The index moves on here, so
        // whatever needs the current one must come before.
        tween::Type(_nextText, displayStrings[soundIndex++].text, std::max(length - typingLead, 0.0f))
            .SetEase(Ease::Linear);
        co_await Seconds(length + linePause);
    }
    audio.StopMusicByPath(typeSoundPath);
    OnFinished.Raise();
}

void SummaryDisplayUI::ShowNextDisplayImage() {
    // The first picture's width serves as the step for all, so they must be equally wide.
    const float width = _displayParent->Child(0)->Require<RectTransform>()->width();
    tween::AnchorMoveX(_displayParent, -width, beat).Relative();
}

void SummaryDisplayUI::Skip() {
    // Ends StartText too, which could otherwise still raise OnFinished after the skip.
    StopAllRoutines();
    auto& audio = AudioManager::Instance(world());
    audio.StopMusicByPath(typeSoundPath);
    // Every effect's name contains the empty one.
    if (!_currentSoundName.empty()) audio.StopSoundEffect(_currentSoundName);
    OnSkiped.Raise();
    // Cleared after the raise, so that the listeners hear of this skip but not of another press.
    OnFinished.Clear();
    OnSkiped.Clear();
}

}  // namespace quillabo
