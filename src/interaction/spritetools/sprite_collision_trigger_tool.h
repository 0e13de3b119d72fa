// A tool whose targets are live only while it is dragged. It reports the one that is uppermost under it.
#pragma once

#include "interaction/spritetools/sprite_tool.h"

namespace quillabo {

class SpriteCollisionTriggerTool : public SpriteTool {
public:
    static void Describe(Description& d);

    /// The targets.
    ColliderList cols;
    /// Shown while the tool is at rest.
    Ref<Object> shadow;
    /// Report one hover, and the next only once the tool has glided home.
    bool sendHoverOnce = false;
    std::string hoverSoundPath;
    Event<> onHover, onBeginDrag, onEndDrag;

    Ref<Collider> hoverCollider2D() const { return m_hoverCollider2D; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnBeginDragAction() override;
    void OnEndDragAction() override;
    void OnTweenBackAction() override;
    void StopFeedback() override;
    virtual void OnToolHover(const ColliderList& hoverObjs);
    virtual void OnToolHoverOut();

private:
    void EnableTargets(bool enable);

    Ref<Collider> m_hoverCollider2D;
    bool m_isSendedHover = false;
};

}  // namespace quillabo
