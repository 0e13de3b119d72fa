// Asks a parent to rate the game. Declining leads to a second question; declining that too puts the matter off for
// three more recipes.
#pragma once

#include "shell/popups/base_pop_up.h"

namespace quillabo {

class RateUsPopUp : public BasePopUp {
public:
    static void Describe(Description& d);

    /// The popup stays open.
    void OnClickRateUs();
    void OnClickWhy();
};

}  // namespace quillabo
