/*
 * Listens for pauses while enabled and passes on the outermost pair: of pause, pause, resume,
 * resume, the first calls OnDirectorPause and the last OnDirectorResume.
 */
#include "core/events/director.h"

#include "core/events/messenger.h"

namespace quillabo {

void Director::OnEnable() {
    Messenger::AddListener(EVENT_PAUSE, this, &Director::CountPause);
    Messenger::AddListener(EVENT_RESUME, this, &Director::CountResume);
}

void Director::OnDisable() {
    Messenger::RemoveListener(EVENT_PAUSE, this, &Director::CountPause);
    Messenger::RemoveListener(EVENT_RESUME, this, &Director::CountResume);
}

void Director::CountPause() {
    if (_pauseCount++ == 0) OnDirectorPause();
}

void Director::CountResume() {
    // Tests the count before lowering it: 1 means the last open pause.
    if (_pauseCount-- == 1) OnDirectorResume();
}

}  // namespace quillabo
