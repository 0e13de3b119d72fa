/*
 * Resizes the rectangle to the preferred size of a layout group or other element on the same
 * object.
 */
#include "engine/canvas/content_size_fitter.h"

#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"

namespace quillabo {

QUILLABO_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Describe(Description& d) {
    LayoutController::Describe(d);
    d.Field("horizontal", &ContentSizeFitter::horizontal);
    d.Field("vertical", &ContentSizeFitter::vertical);
}

bool ContentSizeFitter::Arrange() {
    const ILayoutElement* content = Get<LayoutGroup>().get();
    // Nothing stops the search early, so with several such elements the last one visited decides.
    if (!content) object().ForEach<ILayoutElement>([&](const ILayoutElement& element) { content = &element; });
    if (!content) return false;

    // An axis that is switched off keeps its present size.
    Vec2 size = Require<RectTransform>()->size();
    return Resize({horizontal ? content->preferredWidth() : size.x, vertical ? content->preferredHeight() : size.y});
}

}  // namespace quillabo
