// The first page. It plays its intro, brings in the parents' buttons and then offers Play. The back key asks whether
// to quit.
#pragma once

#include "shell/pages/game_page_manager.h"

namespace quillabo {

class Button;
class SequencePlayer;
class SkeletonAnimation;
class SkeletonGraphic;
class UIEffect;

class HomePageManager : public GamePageManager {
public:
    static void Describe(Description& d);

    Ref<UIEffect> btnPrivacy, btnRateUs, btnReset, btnMore;
    /// Has a particle system among its children.
    Ref<Button> btnPlay;
    /// A web address, or one of the pages in content/pages/.
    std::string androidPrivacyUrl;
    Ref<SkeletonAnimation> homeAnimation;
    Ref<SkeletonGraphic> logoAnimation;
    Ref<ParticleSystem> logops;
    /// The intro.
    Ref<SequencePlayer> pd;

    void OnClickPlay();
    void OnClickReset();
    void OnClickRateuss();
    void OnClickPrivacy();

private:
    void Init() override;
    void OnLoadingRemoved() override { Run(ShowAnim()); }
    void Update() override;

    Routine ShowAnim();
};

}  // namespace quillabo
