// The chooser of slime play. It offers the eight operations, switches the chosen one in behind the cover, and holds
// what they share. A scene plays one operation; the next is chosen after a reload.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Collider;
class DisplayObjects;
class DisplaySpriteFrames;
class SkeletonAnimation;
class ToolIconButton;

namespace Level4 {

class Gaming final : public Component {
public:
    /// In the order of the buttons, and of the children of `slimeOperations`.
    enum class SlimeOperation {
        PokeHole1,
        PullSlice2,
        AddDecAndRoll3,
        Racket4,
        TwoHandPull5,
        Bubble6,
        HandPrint7,
        OneHandPull8
    };

    static void Describe(Description& d);

    /// The slime that was picked on the map, from 0 to 2.
    int slimeIndex = 0;
    SlimeOperation operationIndex = SlimeOperation::PokeHole1;

    Ref<Object> chooseUi;
    /// Two for each slime; the second is for decorating.
    Ref<DisplaySpriteFrames> bgs;
    Ref<SkeletonAnimation> slime;
    Ref<Collider> hitArea;
    /// The originals of the marks that hands leave.
    Ref<DisplaySpriteFrames> hole;
    Ref<Object> print;
    Ref<DisplayObjects> slimeOperations;

    /// Flies the buttons in, row by row; only then do they listen.
    Routine UiAnimation();
    void OnClickNext();

private:
    void Start() override;
    void OpSelected(Ref<ToolIconButton> btn);
    void SwitchOperationIn();
    void StartGame();
    int operationNumber() const { return static_cast<int>(operationIndex) + 1; }

    std::vector<Ref<ToolIconButton>> _toolIconButtons;
};

}  // namespace Level4
}  // namespace quillabo
