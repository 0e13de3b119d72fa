/*
 * Looks in each frame for a single press on this object's own collider, away from the UI, and
 * answers with a sound and a bounce.
 */
#include "shell/widgets/more_game_anim.h"

#include "core/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "interaction/touch/input_util.h"

namespace quillabo {

QUILLABO_COMPONENT(MoreGameAnim);

void MoreGameAnim::Describe(Description& d) {
    d.Field("changeScale", &MoreGameAnim::changeScale);
    d.Field("during", &MoreGameAnim::during);
}

bool MoreGameAnim::IsInputHitMoregame() {
    world().Get<Physics>().OverlapPointAll(InputUtil::PointerInWorld(world()), hits);
    // Looks at all colliders under the pointer, so another one lying over this object does not
    // block the press.
    return std::ranges::any_of(hits, [this](Ref<Collider> hit) { return &hit->object() == &object(); });
}

void MoreGameAnim::Update() {
    const auto& input = world().Get<Input>();
    if (!input.pointerDown() || input.touchCount() > 1) return;
    if (InputUtil::CheckMouseOnUI(world()) || !IsInputHitMoregame()) return;

    AudioManager::Instance(world()).PlaySoundEffect("UI/button_common");
    // Zero means not learnt yet.
    if (_baseScale == 0) _baseScale = object().localScale().x;
    // Stops a bounce still running, which would pull at the same scale.
    tween::Kill(object());
    Sequence(object())
        .Append(tween::Scale(this, _baseScale * (1 + changeScale), during / 2))
        .Append(tween::Scale(this, Vec3(_baseScale, _baseScale, 1), during / 2));
}

}  // namespace quillabo
