// A tool with two arms that open, slide apart and close again.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class SperateTool : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Description& d);

    Ref<Object> left, right;

    void OnPick();
    void OnPut();
    // In this order, the three leave the arms where they were.
    void OnMoveToTarget(Callback callBack);
    void OnUse(Callback callBack);
    void OnReset();

private:
    void Turn(float leftAngle, float rightAngle);
    void Spread(float distance, float duration, Callback callBack);
};

/// Only marks what a tool is meant for.
class GameToolTarget : public Component {};

}  // namespace quillabo
