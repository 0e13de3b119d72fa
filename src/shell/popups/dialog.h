// What the small dialogs share: a mask and a body that are invisible until shown, and a pause that lasts until the
// dialog has gone again.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Image;
class Text;

class Dialog : public Component {
public:
    static void Describe(Description& d);

    Ref<Image> mask;
    Ref<Object> container;

protected:
    /// Null if the template is not packaged.
    template <class T>
    static Ref<T> Make(World& world, std::string_view name, Ref<Object> parent) {
        Ref<Object> made = MakeObject(world, name, parent);
        return made ? made->Require<T>() : nullptr;
    }

    void Awake() override;
    void Dim();
    /// Sends the two events in this order, but only at the first showing: a dialog that is shown again is still the
    /// one pause.
    void AnnounceOnce(std::string_view first, std::string_view second);
    /// Ends the pause, if it was announced.
    void Resume();

private:
    static Ref<Object> MakeObject(World& world, std::string_view name, Ref<Object> parent);

    bool m_announced = false;
};

/// A question with two buttons. It takes one answer, and hands it over when it has gone.
class QuestionDialog : public Dialog {
public:
    using Answer = std::function<void(bool yes)>;

    static void Describe(Description& d);

    Ref<Text> txtInfo;
    Event<bool> OnCallBack;

    void OnClickYES() { Take(true); }
    void OnClickNO() { Take(false); }
    void Close();

protected:
    /// The callback is skipped if `asker` is gone by then.
    void Ask(Owner asker, Answer callBack);

private:
    void Take(bool result);

    bool m_result = false;
};

}  // namespace quillabo
