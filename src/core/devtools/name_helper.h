// Gives all of its object's children one name, numbered or not.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class NameHelper final : public Component {
public:
    static void Describe(Description& d);

    std::string namePrefix;
    /// Number the names from 1.
    bool 连续编号 = true;
    /// Rename in the next update.
    bool 开始更改 = false;

private:
    void Update() override;
};

}  // namespace quillabo
