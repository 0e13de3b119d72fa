// The door to add-on modules. This game has none, so nothing lies behind it.
#pragma once

#include "engine/scene/singleton.h"

namespace quillabo {

class ModuleManager : public Singleton<ModuleManager> {
public:
    void EnterModule(std::string_view /*moduleName*/, bool /*isShowAds*/) {}
};

}  // namespace quillabo
