// Makes its object a surface to paint on: a canvas texture, shown on a quad centred on the object at 100 pixels a unit.
// Strokes arrive as screen positions; what they do depends on the paint type, and any canvas can be erased instead.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "interaction/painter/stroke.h"

namespace quillabo {

class ImmediateDraw;

class RenderTexturePainter : public Component {
public:
    enum class PaintType {
        Scribble,          ///< Painting reveals the source picture.
        DrawLine,          ///< Strokes in the pen colour.
        DrawColorfulLine,  ///< The same, while the colour wanders through `paintColorful`.
        None = 100,        ///< Plain stamps of the pen texture.
    };

    /// How a line pen draws once the eraser has been switched off.
    struct PenMatProperty {
        BlendFactor blendMode = BlendFactor::OneMinusSrcAlpha;
        float cutoff = 1;
    };

    static void Describe(Description& d);

    PaintType paintType = PaintType::Scribble;
    bool useSourceTexSize = true;
    /// Draw strokes as filled shapes as wide as the pen, instead of stamping it.
    bool useVectorGraphic = true;
    std::shared_ptr<Texture> penTex;
    /// Unless set, "paint" and "scribble".
    std::shared_ptr<Shader> paintShader, scribbleShader;
    Color penColor{1, 0, 0, 1};
    /// A factor on the pen texture's size; without one, the radius in pixels.
    float brushScale = 1;
    /// The distance between stamps, as a share of their size.
    float drawLerpDamp = 0.02f;
    std::vector<Color> paintColorful;
    /// Palette entries a second.
    float colorChangeRate = 1;
    /// The entry that the pen colour is heading for.
    int ColorfulIndex = 1;
    PenMatProperty drawLinePenMatProperty, drawColorfulLinePenMatProperty;
    bool isAutoInit = false, isAutoDestroy = true;
    /// Start with the source picture in the canvas.
    bool isShowSource = false;

    std::string sortingLayerName() const { return std::string(EnumName(m_sortingLayer)); }
    void setSortingLayerName(std::string_view name);
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order);
    /// A size below 2 is ignored. A canvas that exists keeps its size until it is made again.
    int canvasWidth() const { return m_canvasSize.x; }
    void setCanvasWidth(int width);
    int canvasHeight() const { return m_canvasSize.y; }
    void setCanvasHeight(int height);
    Color canvasColor() const { return m_canvasColor; }
    void setCanvasColor(Color color);
    float canvasAlpha() const { return m_canvasColor.a; }
    /// Fades all that the canvas shows.
    void setCanvasAlpha(float alpha);
    const std::shared_ptr<Texture>& sourceTexture() const { return m_sourceTex; }
    void setSourceTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& maskTexture() const { return m_maskTex; }
    void setMaskTexture(std::shared_ptr<Texture> texture);
    bool isErase() const { return m_isEraser; }
    /// Before `Init` this also makes the canvas start fully covered.
    void setIsErase(bool erase);

    bool isInited() const { return m_rt != nullptr; }
    const std::shared_ptr<RenderTexture>& renderTexture() const { return m_rt; }
    const std::shared_ptr<Material>& penMat() const { return m_penMat; }
    const std::shared_ptr<Material>& canvasMat() const { return m_canvasMat; }

    void Init();
    /// `Init` may follow. The object's MeshRenderer stays, with nothing to show.
    void Dispose();

    /// Continues the stroke, so the first call draws nothing. The camera is the main one unless given.
    void Drawing(Vec2 screenPos, Ref<Camera> camera = nullptr, bool drawOutside = false);
    void EndDraw() { m_stroke.End(); }
    /// One stamp, outside any stroke. The defaults are its own pen, pen material and canvas.
    void ClickDraw(Vec2 screenPos, Ref<Camera> camera = nullptr, std::shared_ptr<Texture> pen = nullptr,
                   float penScale = 1, std::shared_ptr<Material> drawMat = nullptr,
                   std::shared_ptr<RenderTexture> rt = nullptr);

    /// Back to unpainted; for an eraser, to fully covered.
    void ResetCanvas();
    void ClearCanvas() { Fill(Color::clear); }
    /// Copies the source picture in.
    void FillCanvas();
    /// Finishes the job: reveals everything, or for an eraser removes it. Not for lines.
    void ShowScribbleComplete();

    static std::shared_ptr<Material> CreateMat(std::shared_ptr<Shader> shader, Color color, BlendFactor source,
                                               BlendFactor destination, float alpha = 1, float cutoff = 0);
    /// Rectangles that only touch do not intersect.
    static bool Intersect(const Rect& a, const Rect& b);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool drawsLines() const { return paintType == PaintType::DrawLine || paintType == PaintType::DrawColorfulLine; }
    void CreateCanvasMat();
    void CreatePenMat();
    void CreateQuad();
    void ApplySorting();
    void Fill(Color color);

    /// From the canvas's top left.
    Vec2 ToCanvasPixels(Vec2 screenPos, Ref<Camera> camera) const;
    bool Touches(const Rect& pixels) const;
    void AdvancePalette();
    void LerpDraw(ImmediateDraw& draw, const Segment& segment, bool drawOutside) const;
    void VectorGraphicDraw(ImmediateDraw& draw, const Segment& segment, bool drawOutside) const;

    SortingLayer m_sortingLayer = SortingLayer::Default;
    int m_sortingOrder = 0;
    glm::ivec2 m_canvasSize{512};
    Color m_canvasColor{1, 1, 1, 0};
    std::shared_ptr<Texture> m_sourceTex, m_maskTex;
    bool m_isEraser = false;

    std::shared_ptr<RenderTexture> m_rt;
    std::shared_ptr<Material> m_penMat, m_canvasMat;
    Stroke m_stroke;
    float m_colorfulTime = 0;
};

template <>
struct Value<RenderTexturePainter::PaintType> {
    static RenderTexturePainter::PaintType Parse(std::string_view text, const ReadContext&);
};

}  // namespace quillabo
