/*
 * StartStory lets the base class activate the object and then starts the dialogue after a short
 * delay; the end of the story destroys the object.
 */
#include "shell/story/level_start_story.h"

#include "core/util/util.h"
#include "engine/scene/world.h"

namespace quillabo::inline StoryPage1 {
namespace {

constexpr float startDelay = 0.2f;

}  // namespace

QUILLABO_COMPONENT(LevelStartStory);

void LevelStartStory::Describe(Description& d) {
    LevelStoryBase::Describe(d);
    d.Method("StartAnimation", &LevelStartStory::StartAnimation);
    // A second name for the same method.
    d.Method("ShowArmature", &LevelStartStory::StartAnimation);
}

void LevelStartStory::StartStory() {
    LevelStoryBase::StartStory();
    Run(Util::DelayCall(startDelay, [this] { StartAnimation(); }));
}

void LevelStartStory::OnStoryFinish() {
    // The base goes first, as it still needs the panel and tells the listeners.
    LevelStoryBase::OnStoryFinish();
    object().Destroy();
}

}  // namespace quillabo::inline StoryPage1
