/*
 * Sizes the picture, waits for the end of the frame, then renders the camera into one texture that
 * the interface picture, the painter and, if there is one, the drink target's sprite all share.
 */
#include "interaction/capture/captrue.h"

#include "engine/canvas/aspect_ratio_fitter.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/rect_transform.h"
#include "interaction/capture/screen_capture_rect.h"

namespace quillabo {

QUILLABO_COMPONENT(Captrue);

void Captrue::Describe(Description& d) {
    d.Field("captruCamers", &Captrue::captruCamers);
    d.Field("canvas", &Captrue::canvas);
    d.Field("pic", &Captrue::pic);
    d.Field("photoIn", &Captrue::photoIn);
    d.Field("eatPic", &Captrue::eatPic);
    d.Field("drinkTarget", &Captrue::drinkTarget);
}

Routine Captrue::Snap() {
    if (auto fitter = pic->Get<AspectRatioFitter>()) fitter->aspectRatio = 0;
    pic->Require<RectTransform>()->setSizeDelta(designScreen);
    co_await EndOfFrame();

    Vec2 size = canvas->Require<RectTransform>()->size();
    // The region starts at zero and spans the whole target, so nothing is cut off: a canvas of
    // 1280 by 720 gives a texture of 1280 by 720.
    auto snapshot = ScreenCaptureRect::CaptureCamera(*captruCamers, Rect::Between(Vec2(0), size), size);
    pic->setTexture(snapshot);

    auto painter = eatPic->Require<RenderTexturePainter>();
    painter->setCanvasWidth(snapshot->width());
    painter->setCanvasHeight(snapshot->height());
    painter->setSourceTexture(snapshot);
    eatPic->SetActive(!drinkTarget);
    if (drinkTarget) drinkTarget->Require<SpriteRenderer>()->setSprite(Sprite::Create(snapshot));
    photoIn->setSizeDelta(photoIn->sizeDelta() + designScreen);
}

void Captrue::OnDestroy() {
    // Gives up the picture's hold on the snapshot; the picture itself may already be gone.
    if (pic) pic->setTexture(nullptr);
}

}  // namespace quillabo
