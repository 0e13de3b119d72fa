// A dialogue that begins a moment after it is started, and removes itself and its roles when it is over.
#pragma once

#include "shell/story/level_story_base.h"

namespace quillabo::inline StoryPage1 {

class LevelStartStory final : public LevelStoryBase {
public:
    static void Describe(Description& d);

    void StartStory() override;
    void StartAnimation() { Run(StartDialogue()); }

private:
    void OnStoryFinish() override;
};

}  // namespace quillabo::inline StoryPage1
