/*
 * Spreads texture uploads over frames. `Add` and `JoinIfBusy` start the decoding and queue weak
 * pointers, and `Step` uploads those that have finished during the load phase. The queue does not
 * keep a texture alive.
 */
#include "engine/render/texture_loads.h"

#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace {

constexpr std::chrono::milliseconds uploadTimeAFrame(10);

}  // namespace

void TextureLoads::Add(const std::shared_ptr<Texture>& texture) {
    if (!world.Get<Graphics>().draws()) return;
    texture->Prefetch();
    pending.push_back(texture);
}

void TextureLoads::JoinIfBusy(const std::shared_ptr<Texture>& texture) {
    if (!busy() || IsMissing(texture.get())) return;
    texture->Prefetch();
    // Joins the queue only if there is decoding to wait for; otherwise it can be uploaded when
    // drawn.
    if (texture->decoding()) pending.insert(pending.begin(), texture);
}

bool TextureLoads::IsMissing(const Texture* texture) const {
    return texture && busy() &&
           std::ranges::any_of(pending, [&](const auto& other) { return other.lock().get() == texture; });
}

bool TextureLoads::busy() const {
    return !pending.empty() && !world.options().waitForLoads;
}

void TextureLoads::Step(Phase phase) {
    if (phase != Phase::Load) return;
    if (pending.empty()) return;
    // The last scene's pages make room first.
    world.Get<Graphics>().FreeReleasedTextures();
    std::erase_if(pending, [](const auto& texture) { return texture.expired(); });
    // Checked before each upload and not during it, so a single large texture can overrun the
    // limit.
    const auto deadline = std::chrono::steady_clock::now() + uploadTimeAFrame;
    while (std::chrono::steady_clock::now() < deadline) {
        auto ready = std::ranges::find_if(pending, [](const auto& texture) { return !texture.lock()->decoding(); });
        if (ready == pending.end()) return;
        std::shared_ptr<Texture> texture = ready->lock();
        // Leaves the queue before `Upload`, which throws for a damaged picture and would otherwise
        // leave it pending.
        pending.erase(ready);
        texture->Upload(world.Get<Graphics>());
    }
}

}  // namespace quillabo
