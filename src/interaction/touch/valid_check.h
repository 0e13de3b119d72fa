// A yes-or-no question put to subscribers. All of them are asked and the last answer counts; with none it is yes.
#pragma once

#include "engine/scene/event.h"

namespace quillabo {

template <class... Args>
class ValidCheck {
public:
    Listener Add(Owner owner, std::function<bool(const Args&...)> check) {
        return question.Add(owner, [check](bool* answer, const Args&... args) { *answer = check(args...); });
    }
    void Remove(const Owner& owner) { question.Remove(owner); }
    void Clear() { question.Clear(); }

    bool Allows(const Args&... args) {
        bool answer = true;
        question.Raise(&answer, args...);
        return answer;
    }

private:
    Event<bool*, Args...> question;
};

}  // namespace quillabo
