// A narrated slideshow. For each line the strip of pictures slides on by one, so it needs one picture more than there
// are lines: the first is the cover.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Image;
class Text;

class SummaryDisplayUI final : public Component {
public:
    struct Line {
        static void Describe(Description& d);
        std::string text;
    };

    static void Describe(Description& d);

    std::string startSoundPath, typeSoundPath;
    /// The voices are this followed by 1, 2, 3...
    std::string soundPath;
    std::vector<Line> displayStrings;
    /// The lines go on only while `OnFinished` has a listener. Skipping empties both.
    Event<> OnFinished, OnSkiped;

    void Show() { Run(StartDisplay()); }
    /// The lines without the opening.
    void ShowText();
    void Skip();

private:
    void Awake() override;

    Routine StartDisplay();
    Routine StartText();
    void ShowNextDisplayImage();

    /// The picture box, the backdrop and the frame behind the text.
    Ref<Image> _bgImage, _nextBgImage, _textBgImage;
    Ref<Text> _nextText;
    Ref<Object> _btnSkip, _displayParent;
    size_t soundIndex = 0;
    std::string _currentSoundName;
};

}  // namespace quillabo
