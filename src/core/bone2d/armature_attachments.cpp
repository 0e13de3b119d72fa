// Changing what one of the armature's displays shows.
#include "core/bone2d/armature.h"
#include "core/bone2d/canvas_displays.h"
#include "core/bone2d/world_displays.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"

namespace quillabo::Bone2D {
namespace {

// Skips null entries and returns the first match, or null. Displays that share a name can
// therefore only be told apart by passing the object itself.
template <class Drawn>
Ref<Drawn> Named(const std::vector<Ref<Drawn>>& displays, std::string_view name) {
    auto found = std::ranges::find_if(displays, [&](auto& display) { return display && display->name() == name; });
    return found == displays.end() ? nullptr : *found;
}

// Finds the display to change as the wanted kind. A name is searched in the given list and the
// match is then cast, so a first match of another kind gives null, even if a later one would fit.
// An object is asked for the component directly and need not be in the list.
template <class Kind>
Ref<Kind> Pick(const auto& displays, const Armature::Attachment& attachment) {
    if (auto* name = std::get_if<std::string_view>(&attachment)) return Named(displays, *name).template As<Kind>();
    Ref<Object> display = std::get<Ref<Object>>(attachment);
    return display ? display->Get<Kind>() : nullptr;
}

// Needs the rig's own frames; a rig without any leaves the display as it is.
void ShowFrame(auto display, const std::shared_ptr<TextureFrames>& frames, std::string_view name) {
    if (display && frames) display->setFrame(frames->GetTextureFrame(name));
}

// Wraps a loose texture in a frame of its own, so the display takes it through the same setFrame
// as a picture from the rig's frames. It works without `textureFrames`.
void ShowTexture(auto display, Armature::TexturePtr texture, Armature::MaterialPtr material, bool rotated = false) {
    if (!display || !texture) return;
    auto frame = TextureFrame::Of(std::move(texture), std::move(material));
    // Set before the frame is handed over, so that the display finds it in place when it takes the
    // frame.
    frame->isRotated = rotated;
    display->setFrame(std::move(frame));
}

// This overload and the next hide that a renderer takes its material through a setter and a
// graphic through a field; ShowSprite gets the right one from the display's type.
void UseMaterial(Renderer& renderer, Armature::MaterialPtr material) {
    renderer.setSharedMaterial(std::move(material));
}

void UseMaterial(Graphic& graphic, Armature::MaterialPtr material) {
    graphic.material = std::move(material);
}

void ShowSprite(auto display, std::shared_ptr<Sprite> sprite, Armature::MaterialPtr material) {
    if (!display || !sprite) return;
    // Without this test a call that names no material would replace the display's own with null.
    if (material) UseMaterial(*display, std::move(material));
    display->setSprite(std::move(sprite));
}

}  // namespace

Ref<Renderer> Armature::GetAttachmentByName(std::string_view name) const {
    return Named(attachments, name);
}

Ref<Graphic> Armature::GetUIAttachmentByName(std::string_view name) const {
    return Named(uiAttachments, name);
}

// The cast picks the kind: a display of that name that is no SpriteFrame comes out as null and is
// left alone. The three functions below work likewise for their kinds.
void Armature::ChangeSpriteFrame(std::string_view attachment, std::string_view frameName) {
    ShowFrame(GetAttachmentByName(attachment).As<SpriteFrame>(), textureFrames, frameName);
}

void Armature::ChangeSpriteMesh(std::string_view attachment, std::string_view frameName) {
    ShowFrame(GetAttachmentByName(attachment).As<SpriteMesh>(), textureFrames, frameName);
}

void Armature::ChangeUIFrame(std::string_view attachment, std::string_view frameName) {
    ShowFrame(GetUIAttachmentByName(attachment).As<UIFrame>(), textureFrames, frameName);
}

void Armature::ChangeUIMesh(std::string_view attachment, std::string_view frameName) {
    ShowFrame(GetUIAttachmentByName(attachment).As<UIMesh>(), textureFrames, frameName);
}

void Armature::ChangeSpriteFrame(Attachment attachment, TexturePtr texture, MaterialPtr material) {
    ShowTexture(Pick<SpriteFrame>(attachments, attachment), texture, material);
}

// The only one of the texture forms that passes `rotated` on; the others leave it false.
void Armature::ChangeSpriteMesh(Attachment attachment, TexturePtr texture, MaterialPtr material, bool rotated) {
    ShowTexture(Pick<SpriteMesh>(attachments, attachment), texture, material, rotated);
}

// Canvas displays are searched in `uiAttachments`, so a name that exists only among the renderers
// is not found here.
void Armature::ChangeUIFrame(Attachment attachment, TexturePtr texture, MaterialPtr material) {
    ShowTexture(Pick<UIFrame>(uiAttachments, attachment), texture, material);
}

void Armature::ChangeUIMesh(Attachment attachment, TexturePtr texture, MaterialPtr material) {
    ShowTexture(Pick<UIMesh>(uiAttachments, attachment), texture, material);
}

void Armature::ChangeSpriteRenderer(Attachment attachment, TexturePtr texture, MaterialPtr material) {
    // Tested here because the sprite is created before the other overload can check anything; that
    // one then does the rest.
    if (texture) ChangeSpriteRenderer(attachment, Sprite::Create(texture), material);
}

void Armature::ChangeSpriteRenderer(Attachment attachment, std::shared_ptr<Sprite> sprite, MaterialPtr material) {
    ShowSprite(Pick<SpriteRenderer>(attachments, attachment), sprite, material);
}

void Armature::ChangeImage(Attachment attachment, TexturePtr texture, MaterialPtr material) {
    // As for ChangeSpriteRenderer, a null texture must stop here, before a sprite is made from it.
    if (texture) ChangeImage(attachment, Sprite::Create(texture), material);
}

void Armature::ChangeImage(Attachment attachment, std::shared_ptr<Sprite> sprite, MaterialPtr material) {
    ShowSprite(Pick<Image>(uiAttachments, attachment), sprite, material);
}

}  // namespace quillabo::Bone2D
