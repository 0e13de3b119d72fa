// The map's sound switch, which is remembered between runs.
#pragma once

namespace quillabo {

class World;

namespace SoundSetting {

bool IsMuted(World& world);
/// Takes effect, and is saved, at once.
void SetMuted(World& world, bool muted);
/// Makes what is heard follow what is stored.
void Apply(World& world);

}  // namespace SoundSetting
}  // namespace quillabo
