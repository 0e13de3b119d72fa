// A popup with an open book and five marks for its steps. They start hidden; the scene reveals them.
#pragma once

#include "shell/popups/base_pop_up.h"

namespace quillabo {

class CheckListPopup final : public BasePopUp {
public:
    static void Describe(Description& d);

    Ref<Image> bg;
    /// Any may be empty.
    Ref<Image> step1, step2, step3, step4, step5;

private:
    void Start() override;
    void OnStart() override;
};

}  // namespace quillabo
