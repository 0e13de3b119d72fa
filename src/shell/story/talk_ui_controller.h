// A speech panel for two (the template "story/talk"). The speaker's bubble holds a streamed picture of what is said,
// while a head and a strip slide in and the line is heard.
#pragma once

#include "shell/pages/preloader.h"

namespace quillabo {

class TalkUIController final : public Preloader {
public:
    enum class Person { None, Left, Right };

    static void Describe(Description& d);

    /// The left speaker's bubble, strip and head. The picture goes on the bubble's first child.
    Ref<Object> leftBg, rightTxt, leftIcon;
    /// The right speaker's.
    Ref<Object> rightBg, leftTxt, rightIcon;
    Ref<Object> btnNext;
    /// Its listeners are called once.
    Event<> onNext;

    void Reset();
    void ShowLeft(std::string infoUrl, std::string soundUrl, bool showIcon);
    void ShowRight(std::string infoUrl, std::string soundUrl, bool showIcon);
    void ShowNextBtn();
    void OnClickNext();
    /// Leaves the next button where it is.
    void Hide();
    void StopSound();

private:
    struct Speaker {
        Ref<Object> bubble, strip, icon;
        /// 1 on the left, and -1 for its mirror image on the right.
        float facing;
    };

    void Awake() override;
    void PreLoadComplete() override {}

    Speaker PartsOf(Person person) const;
    void Show(Person person, std::string infoUrl, bool showIcon);
    void BringIn(const Speaker& speaker, bool showIcon);

    Person m_currPersion = Person::None;
    std::string m_currentSound;
    float m_btnNextSc = 1;
    RoutineHandle loading;
};

}  // namespace quillabo
