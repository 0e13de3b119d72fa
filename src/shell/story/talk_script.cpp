/*
 * Walks through the lines in one routine, waiting at each for the panel's next button, then hides
 * the panel and raises onFinished. With no lines it does so at once.
 */
#include "shell/story/talk_script.h"

#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr float listeningTime = 1.5f;

}  // namespace

QUILLABO_COMPONENT(TalkScript);

void TalkScript::Line::Describe(Description& d) {
    d.Field("speaker", &Line::speaker);
    d.Field("picture", &Line::picture);
    d.Field("sound", &Line::sound);
}

void TalkScript::Describe(Description& d) {
    d.Field("lines", &TalkScript::lines);
    d.Field("onFinished", &TalkScript::onFinished);
}

Routine TalkScript::Talk() {
    auto panel = Require<TalkUIController>();
    for (const Line& line : lines) {
        if (line.speaker == TalkUIController::Person::Right) {
            panel->ShowRight(line.picture, line.sound, /*showIcon=*/true);
        } else {
            panel->ShowLeft(line.picture, line.sound, /*showIcon=*/true);
        }
        // A fixed wait, whatever the sound's length; a click may therefore cut the sound short.
        co_await Seconds(listeningTime);
        panel->ShowNextBtn();
        co_await Raised(panel->onNext);
        panel->StopSound();
    }
    panel->Hide();
    onFinished.Raise();
}

}  // namespace quillabo
