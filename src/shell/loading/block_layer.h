// A full-screen sheet that takes every press while something must not be interrupted. The sheets form one stack:
// pair each `Show` with a `Remove`.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class BlockLayer : public Component {
public:
    static void Show(World& world, std::string_view name = "BlockLayer2");
    /// Takes the newest off the stack at once, whoever put it up. It goes on blocking for `delay` seconds.
    static void Remove(World& world, float delay = 0);

private:
    void Awake() override;
};

}  // namespace quillabo
