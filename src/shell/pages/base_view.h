// The base of a level's game view. The page starts its preload, and starts the level when that has ended.
#pragma once

#include "shell/pages/preloader.h"

namespace quillabo {

class BaseView : public Preloader {
public:
    Event<> OnPreloaded;

    bool isPreloaded() const { return m_IsPreLoaded; }

protected:
    void PreLoadComplete() override;

private:
    bool m_IsPreLoaded = false;
};

}  // namespace quillabo
