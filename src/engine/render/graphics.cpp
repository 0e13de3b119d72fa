/*
 * Puts off the freeing of textures: a dying handle only queues its id, and FreeReleasedTextures
 * destroys what is queued.
 */
#include "engine/render/graphics.h"

namespace quillabo {

Graphics::TextureHandle::TextureHandle(Graphics& graphics, int width, int height, const Pixel* pixels)
    : m_id(graphics.CreateTexture(width, height, pixels)), m_released(graphics.m_released) {
    ++graphics.m_liveTextures;
}

Graphics::TextureHandle::~TextureHandle() {
    // The back end holds the only lasting reference to the list, so once it is gone the lock fails
    // and nothing is queued.
    if (const auto released = m_released.lock()) released->push_back(m_id);
}

std::unique_ptr<Graphics> Graphics::CreateDefault(World&) {
    return std::make_unique<NullGraphics>();
}

void Graphics::FreeReleasedTextures() {
    for (const TextureId texture : *m_released) {
        DestroyTexture(texture);
        --m_liveTextures;
    }
    m_released->clear();
}

}  // namespace quillabo
