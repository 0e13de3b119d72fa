/*
 * Marks the view as preloaded before telling the listeners, who thus find isPreloaded true.
 */
#include "shell/pages/base_view.h"

namespace quillabo {

QUILLABO_COMPONENT(BaseView);

void BaseView::PreLoadComplete() {
    m_IsPreLoaded = true;
    OnPreloaded.Raise();
}

}  // namespace quillabo
