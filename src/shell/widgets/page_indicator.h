// A row of dots, one for each page of a paged view. The page in view has a brighter dot, and a tap on a dot goes there.
#pragma once

#include "engine/render/render_assets.h"
#include "engine/scene/component.h"

namespace quillabo {

/// What an indicator drives.
class IPage {
public:
    virtual ~IPage() = default;
    virtual void ShowPage(int index) = 0;
};

class PageIndicator : public Component {
public:
    static void Describe(Description& d);

    std::shared_ptr<Sprite> defaultState, selectedState;
    bool interactive = true;
    /// Between dots, in pixels.
    float space = 0;
    Color color = Color::white;
    std::shared_ptr<Material> material;
    /// A component that is an IPage.
    Ref<Component> iPage;

    /// Replaces the dots. It needs both pictures.
    void Build(int count);
    void ShowPage(int pageIndex);
    void OnPageItemClick(Ref<Object> go);

private:
    void ShowDots();

    int m_prevPage = 0;
};

}  // namespace quillabo
