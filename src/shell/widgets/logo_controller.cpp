/*
 * Plays a sound and a three-step scale bounce on a click, disabling itself until the bounce is
 * over.
 */
#include "shell/widgets/logo_controller.h"

#include "core/audio/audio_manager.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

// Added and then subtracted, this gives 1.05 by 0.95, then 0.95 by 1.05, before the return to 1.
constexpr Vec3 rest{1}, squash{0.05f, -0.05f, 0};

}  // namespace

QUILLABO_COMPONENT(LogoController);

void LogoController::OnPointerClick(PointerEventData&) {
    setEnabled(false);  // One bounce at a time.
    Sequence(object())
        .Append(tween::Scale(this, rest + squash, 0.15f))
        .Append(tween::Scale(this, rest - squash, 0.2f))
        .Append(tween::Scale(this, rest, 0.15f))
        .OnComplete(this, [this] { setEnabled(true); });
    AudioManager::Instance(world()).PlaySoundEffect("button");
}

}  // namespace quillabo
