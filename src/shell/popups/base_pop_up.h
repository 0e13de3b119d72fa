// The base of the full-screen popups. It pauses the game, dims the screen, preloads its pictures and brings its body
// in; `Close` takes it out behind an input blocker, resumes the game and destroys it.
#pragma once

#include "shell/pages/preloader.h"

namespace quillabo {

class BaseView;
class Graphic;
class RectTransform;

class BasePopUp : public Preloader {
public:
    /// `Immediate` fades, and needs a canvas group on the popup's root.
    enum class AnimType { TopToCenter, Scale, Immediate };

    static void Describe(Description& d);

    /// Makes the template on top of the object tagged "Canvas". Null if it carries no T, which need not be a popup.
    template <class T>
    static Ref<T> Show(World& world, std::string_view name, Ref<Object> scaleCenter = nullptr) {
        return Place(world, name, scaleCenter)->Get<T>();
    }

    /// A view that must have finished its preload before this one begins. May be empty.
    Ref<BaseView> checkViewLoaded;
    Ref<Graphic> mask;
    Ref<RectTransform> container;
    AnimType animType = AnimType::Scale;
    /// These take no presses while it opens.
    std::vector<Ref<Graphic>> animDisables;
    Event<> onStartEvent, onShowEvent, onCloseEvent;
    /// What a `Scale` popup grows out of and shrinks into. May be empty.
    Ref<Object> scaleCenter;

    /// Only the first call counts.
    virtual void Close();

protected:
    /// Announces the pause and begins to open.
    void Start() override;
    /// After the preload, before the body comes in.
    virtual void OnStart() { onStartEvent.Raise(); }
    /// The body has arrived.
    virtual void OnShow() { onShowEvent.Raise(); }
    /// The body and the mask have gone.
    virtual void OnClose();

    bool closing() const { return m_closing; }
    /// Sends "On<task>Done", with this popup, to the level's game view, which must understand it.
    void ReportDone(std::string_view task);

private:
    static Ref<Object> Place(World& world, std::string_view name, Ref<Object> scaleCenter);

    void PreLoadComplete() override;
    Routine Open();
    Routine ShowAnim();
    Routine CloseAnim();
    void AllowPresses(bool allowed);

    Vec3 m_ContainerPos{0};
    RoutineHandle m_opening;
    bool m_closing = false;
};

}  // namespace quillabo
