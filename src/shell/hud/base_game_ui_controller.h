// The overlay above every level (the template "LevelOverlay"): the top buttons, the hands that show the child what to
// do, the next-step button and the tray of icons. It finds its pieces by name; all but the hands may be missing.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quillabo {

class BaseTool;
class RectTransform;

class BaseGameUIController : public Component {
public:
    using Callback = std::function<void()>;

    struct DragHint {
        Vec3 from, to;
    };

    static void Describe(Description& d);
    /// The scene's overlay, or null.
    static Ref<BaseGameUIController> Of(World& world);

    Ref<Object> btnHome, btnMap, btnMoregame, btnShare, btnNext, btnBefor;
    Ref<Object> handTip, handClickTip;
    /// The tray, and where its bars of icons are parked while they are not in it.
    Ref<Object> secondBar, secondIconsParent;
    /// Those that the scene lists, then every row below `secondIconsParent`.
    std::vector<Ref<Object>> secondIcons;
    std::vector<Ref<BaseTool>> tools;

    // ---- Buttons

    /// Drops the top buttons in.
    Routine ShowUI(float delay);
    void HideUI();
    /// Grows, pulses until it is pressed, and goes. While it shows, further calls are ignored.
    void ShowNextStepBtn(Callback clickCallBack);
    Routine WaitNextStepBtn();
    void ShowLastStepBtn(Callback clickCallBack);
    void ShowShareBtn();

    // ---- Hands. Positions are in the world.

    /// Goes from one to the other in `during` seconds, over and over.
    void ShowHandTip(Vec3 startPos, Vec3 endPos, float during);
    void ShowHandTip(Ref<Object> startPos, Ref<Object> endPos, float during);
    void HideHandTip();
    void ShowHandClickTip(Vec3 pos);
    void ShowHandClickTip(Ref<Object> t);
    void HideHandClickTip();
    /// What the hands are showing, if they are.
    std::optional<DragHint> dragHint() const;
    std::optional<Vec3> tapHint() const;

    // ---- The tray. Input is blocked while it moves.

    /// Each returns the bar; null if none has that name.
    Ref<Object> ShowSecondBar(Ref<Object> bar);
    Ref<Object> ShowSecondBar(std::string_view barName);
    Ref<Object> ShowSecondBar(int index);
    /// Also switches off the icon that was chosen.
    void HideSecondBar();
    void ClearSecondBarContent();

    // ---- Side panels, which wait one screen's width out on their own side

    static void SetupTransform(Ref<Object> t);
    static void ShowTransform(Ref<Object> t, Callback callback = {}, bool sound = true);
    static void HideTransform(Ref<Object> t, Callback callback = {}, bool sound = true);

    // ---- Wiring to the game view

    /// Hides a column of icons; from now on a click on one sends "OnChange<column's name>" with the icon's object.
    void SetupSecondIcon(Ref<Object> vg);
    /// Lists the tools below `p` with the view. When a collision tool named "combTool" is the second active one, its
    /// hovers send "OnTool2combHover" with the `Ref<CollisionTriggerTool>`.
    void SetUpAllCollisionTriggerTools(Ref<Object> p);

protected:
    void Awake() override;

private:
    void FindTray();
    void MoveTopButtons(float anchoredY);
    void SlideTrayIn();
    void PutTrayAway();
    /// Hints that stand in the world are no more wanted in a photograph than the overlay is.
    void OnCameraStart();
    void OnCameraOver();

    // What scenes can bind, where the method itself takes more than they can give.
    void ShowLastStepBtnAlone() { ShowLastStepBtn({}); }
    void ShowNamedBar(const std::string& barName) { ShowSecondBar(barName); }
    void SetupPanel(Ref<Object> t) { SetupTransform(t); }
    void ShowPanel(Ref<Object> t) { ShowTransform(t); }
    void HidePanel(Ref<Object> t) { HideTransform(t); }

    Ref<RectTransform> m_SecondContent;
    Tween m_HandTipQue, trayLeaving;
    DragHint m_dragHint{};
    std::vector<Ref<Object>> hintsOutOfPicture;
};

}  // namespace quillabo
