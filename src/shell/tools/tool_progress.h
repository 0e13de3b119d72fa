// How the tools of a tray report to the progress bar.
#pragma once

#include "core/events/messenger.h"

namespace quillabo {

inline void ShowToolProgress(World& world, const std::string& key, float progress) {
    Messenger::DispatchEvent(world, events::showProgress, key);
    Messenger::DispatchEvent(world, events::setProgress, key, progress);
}

inline void HideToolProgress(World& world) {
    Messenger::DispatchEvent(world, events::hideProgress);
}

}  // namespace quillabo
