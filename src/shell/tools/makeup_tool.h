// A brush of the tray that lays a new picture over whatever a surface has been painted with. During a stroke it erases
// the surface and reveals the picture on a temporary canvas in front; on release that is copied onto the surface.
#pragma once

#include "shell/tools/pen_tool.h"

namespace quillabo {

class MakeupTool : public PenTool {
public:
    static void Describe(Description& d);

    /// The second surface is optional. Only the paint types None and DrawLine keep several pictures side by side.
    Ref<RenderTexturePainter> painterCanvas, painterCanvas2;
    /// The picture for each, or the path under which the page has preloaded it.
    std::shared_ptr<Texture> sourceTex, sourceTex2;
    std::string sourceTexPath, sourceTexPath2;

    virtual void CreateTempPainter();

protected:
    void OnDisable() override;
    void OnDragToolBegin(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    void OnDragTool(Ref<CanvasDrag> drag, const PointerEventData& eventData) override;
    void OnDragToolEnd(Ref<CanvasDrag> drag, const PointerEventData* eventData) override;

private:
    struct Coat {
        Ref<RenderTexturePainter> surface, temp;
    };

    void PrepareSurface(RenderTexturePainter& surface, std::shared_ptr<Texture> picture) const;
    void AddCoat(Ref<RenderTexturePainter> surface, std::shared_ptr<Texture> picture);
    void FixCoats();

    /// Those of the stroke that is under way.
    std::vector<Coat> m_coats;
};

}  // namespace quillabo
