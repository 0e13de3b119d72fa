// A jigsaw in a popup. The picture cracks apart, and the child drags each piece back onto a slot that its tool accepts.
// When the popup "XPopup" has closed, the game view is sent "OnXDone".
#pragma once

#include "shell/popups/base_pop_up.h"

namespace quillabo {

class CollisionTriggerTool;
class Image;
class ParticleSystem;
class Text;

class JigsawSecondPopController : public BasePopUp {
public:
    static void Describe(Description& d);

    /// The holders of the slots, of the pieces, and of the places that they scatter to, each named like its piece.
    Ref<Object> topPartsPoints, topParts, bottomPartsPoints;
    /// The lights over the board and the hand may be left out.
    Ref<Image> maskLight;
    std::vector<Ref<Image>> maskLights;
    Ref<Object> handTip;
    Ref<Text> currentText, totalText;
    Ref<Image> doneImage;
    Ref<ParticleSystem> doneParticle;
    std::string crackSoundName = "UI/puzzle", placeSoundName;
    bool finishShowDoneImage = true;

    /// The last piece has settled; the popup has closed after that.
    Event<> jigsawFinishedEvent, OnFinished;

    /// For the hover event of each piece's tool.
    void OnPartHover(Ref<CollisionTriggerTool> tool);
    void ShowLight() { FadeLights(1, 0); }
    void HideLight();
    /// Puts the pieces back in the drawing order of their names.
    void Sort();

protected:
    void OnStart() override;
    void OnShow() override;

private:
    Routine Crack();
    void Settle(Ref<Object> part);
    Routine Complete();
    void Report();
    void AllowDrags(bool allowed);
    void FadeLights(float alpha, float delay);
    void SparkleAt(Ref<Object> place);

    std::vector<Ref<Object>> m_Childs;
    int m_Count = 0;
};

}  // namespace quillabo
