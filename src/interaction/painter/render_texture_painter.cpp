// The painter's settings and the making of its canvas. What draws into it is in render_texture_painter_strokes.cpp.
#include "interaction/painter/render_texture_painter.h"

namespace quillabo {
namespace {

using Painter = RenderTexturePainter;
using enum BlendFactor;

// The string names here must match the properties that the paint and scribble shaders declare.
constexpr PropertyId cutoffId = "_Cutoff", alphaId = "_Alpha";
constexpr PropertyId sourceTexId = "_SourceTex", renderTexId = "_RenderTex", maskTexId = "_MaskTex";
constexpr float canvasCutoff = 0.02f, penCutoff = 0.01f;
constexpr int smallestSide = 2;

}  // namespace

QUILLABO_COMPONENT(RenderTexturePainter);

// `None` has the value 100, outside the run from 0 to 2, so it is matched by name before the
// result for the other names is cast straight to the type.
Painter::PaintType Value<Painter::PaintType>::Parse(std::string_view text, const ReadContext&) {
    using Type = Painter::PaintType;
    return text == "None" ? Type::None : Type(ParseChoice(text, enumNames<Type>));
}

void Painter::Describe(Description& d) {
    // Set straight into the member, so it reaches the renderer only when `ApplySorting` next runs,
    // which is in `CreateQuad` at the latest.
    d.Field("sortingLayer", &Painter::m_sortingLayer);
    d.Property("sortingOrder", &Painter::sortingOrder, &Painter::setSortingOrder);
    d.Field("useSourceTexSize", &Painter::useSourceTexSize);
    d.Property("canvasWidth", &Painter::canvasWidth, &Painter::setCanvasWidth);
    d.Property("canvasHeight", &Painter::canvasHeight, &Painter::setCanvasHeight);
    d.Property("canvasColor", &Painter::canvasColor, &Painter::setCanvasColor);
    d.Field("paintType", &Painter::paintType);
    d.Field("useVectorGraphic", &Painter::useVectorGraphic);
    d.Field("penTex", &Painter::penTex);
    d.Property("sourceTexture", &Painter::sourceTexture, &Painter::setSourceTexture);
    d.Property("maskTexture", &Painter::maskTexture, &Painter::setMaskTexture);
    d.Field("paintShader", &Painter::paintShader);
    d.Field("scribbleShader", &Painter::scribbleShader);
    d.Field("penColor", &Painter::penColor);
    d.Field("brushScale", &Painter::brushScale);
    d.Field("drawLerpDamp", &Painter::drawLerpDamp);
    d.Property("isErase", &Painter::isErase, &Painter::setIsErase);
    d.Field("paintColorful", &Painter::paintColorful);
    d.Field("colorChangeRate", &Painter::colorChangeRate);
    d.Field("isAutoInit", &Painter::isAutoInit);
    d.Field("isAutoDestroy", &Painter::isAutoDestroy);
    d.Field("isShowSource", &Painter::isShowSource);
    d.Method("ResetCanvas", &Painter::ResetCanvas);
    d.Method("ShowScribbleComplete", &Painter::ShowScribbleComplete);
}

void Painter::Start() {
    if (isAutoInit) Init();
}

void Painter::OnDestroy() {
    if (isAutoDestroy) Dispose();
}

// ---- Settings

void Painter::setSortingLayerName(std::string_view name) {
    m_sortingLayer = SortingLayer(ParseChoice(name, enumNames<SortingLayer>));
    ApplySorting();
}

void Painter::setSortingOrder(int order) {
    m_sortingOrder = order;
    ApplySorting();
}

// Before `Init` there may be no renderer. The values are then just kept, and `CreateQuad` calls
// this again once it has one.
void Painter::ApplySorting() {
    if (auto renderer = Get<MeshRenderer>()) {
        renderer->sortingLayer = m_sortingLayer;
        renderer->sortingOrder = m_sortingOrder;
    }
}

// Changes only the size that the next `Init` uses. With `useSourceTexSize` and a source picture,
// `Init` replaces it by the picture's size.
void Painter::setCanvasWidth(int width) {
    if (width >= smallestSide) m_canvasSize.x = width;
}

void Painter::setCanvasHeight(int height) {
    if (height >= smallestSide) m_canvasSize.y = height;
}

// Changes the material that shows the canvas, not the pixels already painted.
void Painter::setCanvasColor(Color color) {
    m_canvasColor = color;
    if (m_canvasMat) m_canvasMat->setColor(color);
}

// The alpha goes in by itself as `_Alpha`; the colour already in the material stays as it was.
void Painter::setCanvasAlpha(float alpha) {
    m_canvasColor.a = alpha;
    if (m_canvasMat) m_canvasMat->SetFloat(alphaId, alpha);
}

// Before `Init` the texture is just kept, and `CreateCanvasMat` binds it. Later it replaces the
// bound one, but neither resizes the canvas nor copies the picture into it.
void Painter::setSourceTexture(std::shared_ptr<Texture> texture) {
    m_sourceTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture(sourceTexId, m_sourceTex);
}

void Painter::setMaskTexture(std::shared_ptr<Texture> texture) {
    m_maskTex = std::move(texture);
    if (m_canvasMat) m_canvasMat->SetTexture(maskTexId, m_maskTex);
}

// Before `Init` only the flag is kept, for `CreatePenMat` and `ResetCanvas` to read. Afterwards
// the existing pen is switched over and the painted pixels stay.
void Painter::setIsErase(bool erase) {
    m_isEraser = erase;
    if (!isInited()) return;

    // These values serve the eraser. With a source factor of Zero the pen adds nothing and leaves
    // 1 - alpha of what is there: an alpha of 0.25 keeps three quarters, an alpha of 1 clears the
    // pixel.
    PenMatProperty pen{OneMinusSrcAlpha, 0};
    if (!erase) {
        switch (paintType) {
            case PaintType::Scribble: pen.blendMode = One; break;
            case PaintType::DrawLine: pen = drawLinePenMatProperty; break;
            case PaintType::DrawColorfulLine: pen = drawColorfulLinePenMatProperty; break;
            case PaintType::None: pen.blendMode = SrcAlpha; break;
        }
    }
    m_penMat->setBlend({erase ? Zero : SrcAlpha, pen.blendMode});
    m_penMat->SetFloat(cutoffId, pen.cutoff);
}

// ---- Making the canvas

void Painter::Init() {
    if (isInited()) return;
    if (!paintShader) paintShader = LoadShader(world(), "paint");
    if (!scribbleShader) scribbleShader = LoadShader(world(), "scribble");
    // Stored in the member, so `canvasWidth` and `canvasHeight` report the picture's size from
    // here on.
    if (useSourceTexSize && m_sourceTex) m_canvasSize = m_sourceTex->size();

    // The order matters: the canvas material binds this texture, and the quad takes its size from
    // the texture and shows the material. It also makes `isInited` true, without which the final
    // fill or reset would do nothing.
    m_rt = std::make_shared<RenderTexture>(m_canvasSize.x, m_canvasSize.y);
    CreateCanvasMat();
    CreateQuad();
    CreatePenMat();
    isShowSource ? FillCanvas() : ResetCanvas();
}

void Painter::Dispose() {
    if (!isInited()) return;
    m_rt = nullptr;
    m_penMat = m_canvasMat = nullptr;
    // Otherwise the first `Drawing` on a new canvas would draw a line from the last point on the
    // old one.
    m_stroke.End();
    if (auto renderer = Get<MeshRenderer>()) {
        renderer->mesh = nullptr;
        renderer->setSharedMaterial(nullptr);
    }
}

std::shared_ptr<Material> Painter::CreateMat(std::shared_ptr<Shader> shader, Color color, BlendFactor source,
                                             BlendFactor destination, float alpha, float cutoff) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->setBlend({source, destination});
    material->setColor(color);
    material->SetFloat(cutoffId, cutoff);
    material->SetFloat(alphaId, alpha);
    return material;
}

void Painter::CreateCanvasMat() {
    bool scribble = paintType == PaintType::Scribble;
    if (drawsLines()) {
        // A canvas colour set before `Init` is given up here, so that lines are not tinted. The
        // factors One and OneMinusSrcAlpha take the canvas as already multiplied by its alpha: 0.5
        // at alpha 0.5 over a white background gives 0.5 + 0.5 * 1 = 1.
        m_canvasColor = Color::white;
        m_canvasMat = CreateMat(paintShader, m_canvasColor, One, OneMinusSrcAlpha);
    } else {
        auto shader = scribble ? scribbleShader : paintShader;
        m_canvasMat = CreateMat(shader, m_canvasColor, SrcAlpha, OneMinusSrcAlpha, 1, canvasCutoff);
    }
    // The scribble shader takes the canvas under a name of its own; the paint shader shows it as
    // its main texture.
    m_canvasMat->SetTexture(scribble ? renderTexId : shader_property::mainTexture, m_rt);
    m_canvasMat->SetTexture(sourceTexId, m_sourceTex);
    m_canvasMat->SetTexture(maskTexId, m_maskTex);
}

void Painter::CreatePenMat() {
    // Tested before the paint type, so an eraser starts with the same pen whatever the type.
    if (m_isEraser) {
        m_canvasColor.a = 1;
        m_penMat = CreateMat(paintShader, penColor, Zero, OneMinusSrcAlpha, 1, penCutoff);
    } else if (drawsLines()) {
        m_penMat = CreateMat(paintShader, penColor, One, OneMinusSrcAlpha, penColor.a, 1);
    } else if (paintType == PaintType::None) {
        m_penMat = CreateMat(paintShader, penColor, SrcAlpha, OneMinusSrcAlpha, 1, penCutoff);
    } else {
        m_canvasColor.a = 0;
        // The destination factor One makes strokes add up: full colour at alpha 0.5 adds 0.5, so a
        // second pass over the same pixel brings it to 1.
        m_penMat = CreateMat(paintShader, penColor, SrcAlpha, One, 1, penCutoff);
    }
}

void Painter::CreateQuad() {
    // `Dispose` leaves the renderer on the object, so a later `Init` picks it up again here.
    auto renderer = object().GetOrAdd<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>();
    // A canvas 512 pixels wide gives a quad of 5.12 units, from -2.56 to 2.56. `ToCanvasPixels`
    // relies on the same centre and scale.
    renderer->mesh->AddQuad({Rect::Around(Vec2(0), m_rt->size() / pixelsPerUnit)});
    renderer->setSharedMaterial(m_canvasMat);
    ApplySorting();
}

}  // namespace quillabo
