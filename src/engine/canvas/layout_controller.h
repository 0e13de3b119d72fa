// The base of what sizes or places rectangles by rule. All of them are asked after LateUpdate, over and over until
// none has anything left to change, so they may depend on one another in any order.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class LayoutController : public Component {
public:
    static void Describe(Description& d);

    /// Applies the rule now. True if that changed anything.
    virtual bool Arrange() { return false; }

protected:
    void OnEnable() override;
    /// Once after each time that it is enabled, when everything has been arranged.
    virtual void OnPostLayout() {}
    /// Gives its own rectangle that size. True if it had another.
    bool Resize(Vec2 size) const;

private:
    friend class Canvases;

    bool m_postLayoutDue = false;
};

}  // namespace quillabo
