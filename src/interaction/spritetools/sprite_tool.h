// The base of the tools that sit beside a SpriteDrag and turn its drag into work. It does what they all do while held:
// another picture, hints, particles, and sounds, which are paths. Whatever is not set is skipped.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "interaction/touch/sprite_drag.h"

namespace quillabo {

class ParticleSystem;

class SpriteTool : public Component {
public:
    std::shared_ptr<Sprite> usedSprite;
    /// The one is hidden for good by the first drag; the other shows during each.
    Ref<Object> tip, draggingTip;
    Ref<ParticleSystem> dragParticle;
    std::string startDragSoundPath, draggingSoundPath, startDragSoundTipPath;

    const std::shared_ptr<Sprite>& defaultSprite() const { return m_default; }

protected:
    // Scene files know the settings above by one set of names on the plain tools, and by another on those with a job.
    static void DescribePlainTool(Description& d);
    static void DescribeJobTool(Description& d);

    void Start() override;
    void OnDisable() override { StopFeedback(); }

    virtual void OnBeginDragAction();
    virtual void OnDragAction() {}
    virtual void OnEndDragAction();
    virtual void OnTweenBackAction() {}
    /// Also when the drag is interrupted.
    virtual void StopFeedback();

    void ShowDefaultSprite();
    /// Ends the drag on the spot, without a release. Bind the drag's `OnDragInterruptedAction` to `BackPosition` to
    /// send the tool home from there.
    void StopWorking() { m_drag->setCanDrag(false); }
    void PlayOnce(const std::string& path) const;
    void PlayChannel(const std::string& path, bool loop) const;
    void StopChannel(const std::string& path) const;
    static void Show(Ref<Object> object, bool visible);

    Ref<SpriteDrag> m_drag;

private:
    Ref<SpriteRenderer> m_render;
    std::shared_ptr<Sprite> m_default;
    bool m_showsUsed = false;
};

}  // namespace quillabo
