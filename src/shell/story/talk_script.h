// Lets a scene file drive the talk panel on the same object: one line after another, each ended by the next button.
#pragma once

#include "shell/story/talk_ui_controller.h"

namespace quillabo {

class TalkScript final : public Component {
public:
    struct Line {
        static void Describe(Description& d);

        TalkUIController::Person speaker = TalkUIController::Person::Left;
        std::string picture, sound;
    };

    static void Describe(Description& d);

    std::vector<Line> lines;
    Event<> onFinished;

private:
    void Start() override { Run(Talk()); }
    Routine Talk();
};

}  // namespace quillabo
