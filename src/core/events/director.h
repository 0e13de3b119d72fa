// A base for what stands still while a popup is open. It counts the bus's pause and resume events, so that nested
// popups pause it once and the last to close resumes it.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Director : public Component {
public:
    static constexpr std::string_view EVENT_PAUSE = "DIRECTOR_ON_PAUSE_EVENT";
    static constexpr std::string_view EVENT_RESUME = "DIRECTOR_ON_RESUME_EVENT";

    // These two do not count.
    void OnPause() { OnDirectorPause(); }
    void OnResume() { OnDirectorResume(); }

protected:
    virtual void OnDirectorPause() = 0;
    virtual void OnDirectorResume() = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CountPause();
    void CountResume();

    int _pauseCount = 0;
};

}  // namespace quillabo
