/*
 * Keeps one child active by index. displayIndex is the wish and _displayIndex what was last
 * applied; Update acts when they differ.
 */
#include "core/util/display_objects.h"

namespace quillabo {

QUILLABO_COMPONENT(DisplayObjects);

void DisplayObjects::Describe(Description& d) {
    d.Field("displayIndex", &DisplayObjects::displayIndex);
    d.Method("ChangeDisplayWithIndex", &DisplayObjects::ChangeDisplayWithIndex);
}

void DisplayObjects::ChangeDisplayWithIndex(int index) {
    // Setting both keeps Update from applying the same index again.
    displayIndex = _displayIndex = index;
    for (int i = 0; i < object().childCount(); ++i) object().Child(i)->SetActive(i == index);
}

void DisplayObjects::Start() {
    for (Object& child : object().children()) {
        if (!child.activeSelf()) continue;
        // Only the index is adopted here; no child is switched. Without an active child both stay
        // as they are.
        displayIndex = _displayIndex = child.siblingIndex();
        return;
    }
}

void DisplayObjects::Update() {
    if (displayIndex != _displayIndex) ChangeDisplayWithIndex(displayIndex);
}

}  // namespace quillabo
