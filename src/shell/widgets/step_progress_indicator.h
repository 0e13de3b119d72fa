// A progress bar that fills in steps (the template "hud/step-progress"), with a percentage and a face that cheers up.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Image;
class Text;

class StepProgressIndicator final : public Component {
public:
    static void Describe(Description& d);

    Ref<Image> doneMark, background, progress;
    Ref<Text> text;
    /// The faces at first, after a step to 80%, and after one to 100%.
    Ref<Image> smile1, smile2, smile3;

    void ResetProgress();
    void ShowProgress();
    void HideProgress(std::function<void()> callback = {});
    void SetProgressTo(float f_to, float dt);

private:
    void Awake() override { ShowFace(nullptr); }
    void Start() override { ResetProgress(); }

    void ShowFace(Ref<Image> face);
    void ShowPercentage();

    // What scenes can bind.
    void HideAlone() { HideProgress(); }
    void StepTo(float fill);

    bool m_isShow = false;
};

}  // namespace quillabo
