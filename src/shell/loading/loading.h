// The loading screen, which is the only way that the game changes scenes. It covers the old scene, passes through the
// small scene "LoadingPage" so that two big scenes are never in memory together, and stays up until the new page
// removes it.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Image;

class Loading : public Component {
public:
    static void Describe(Description& d);

    /// While a screen is up this returns that one, and the request is dropped. The caller has until the next frame to
    /// set the options below and to listen.
    static Ref<Loading> Create(World& world, std::string nextScene, float delay);
    /// The screen that is up, or null.
    static Ref<Loading> current(World& world);

    /// The white sheet of the fades.
    Ref<Image> block;
    Ref<Object> content, transitionAnim, studioAnim;
    /// Of each of the removal's two fades.
    float tweenTime = 0.1f;

    /// If it is empty nothing is loaded, and the screen only waits to be removed.
    std::string nextScene;
    /// How long the old scene stays in view.
    float delay = 0;
    /// An extra hold between the two scenes.
    float nextDelay = 0;
    /// The studio's animation instead of the curtain.
    bool isLaunchLoading = false;
    /// A white flash instead of the curtain.
    bool isFastLoading = false;

    Event<Ref<Loading>> OnLoadStart, OnLoading, OnLoadEnd, OnRemoved;

    void Remove();
    /// Goes on from the opening: loads the next scene or, if there is none, removes the screen.
    void CheckAdShow();
    /// Lays an invisible sheet over the scene's own interface.
    void AddCanvasBlock();

private:
    void Awake() override;
    void Start() override;

    Routine Open();
    Routine LoadNextScene();
    Routine LoadScene(std::string scene);
    Routine RemoveAnim();

    Ref<Image> m_canvasBlock;
};

}  // namespace quillabo
