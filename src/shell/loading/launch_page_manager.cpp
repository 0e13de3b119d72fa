/*
 * Sets the frame rate and touch options, readies stored progress and sound settings, and only then
 * opens the loading screen to the home page.
 */
#include "shell/loading/launch_page_manager.h"

#include "core/audio/audio_manager.h"
#include "core/progress/progress_store.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "shell/loading/loading.h"
#include "shell/pages/sound_setting.h"

namespace quillabo {
namespace {

constexpr float settleTime = 0.12f;
constexpr float studioHold = 2;

}  // namespace

QUILLABO_COMPONENT(LaunchPageManager);

void LaunchPageManager::Start() {
    Run(Launch());
}

Routine LaunchPageManager::Launch() {
    world().Get<Device>().targetFrameRate = 60;
    world().Get<Input>().multiTouchEnabled = false;
    ProgressStore::instance(world()).Init();
    SoundSetting::Apply(world());
    co_await Seconds(settleTime);

    AudioManager::Instance(world()).setBgMusicVolume(1);
    auto loading = Loading::Create(world(), "HomePage", 0);
    loading->isLaunchLoading = true;
    // Comes on top of the usual 2 seconds between the scenes, so that hold lasts 4 seconds in all.
    loading->nextDelay = studioHold;
}

}  // namespace quillabo
