/*
 * Builds a notice from its template, pops its card up and takes it away again. Show instantiates
 * the template and sets its label; Awake notes the real time, and the age measured from it drives
 * both the pop and the lifetime in Update. However a notice ends, Close hides it first and tells
 * its listeners last.
 */
#include "host/desktop/notice.h"

#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "engine/tween/ease.h"

namespace quillabo {
namespace {

constexpr float popTime = 0.25f, popFrom = 0.6f;

}  // namespace

QUILLABO_COMPONENT(Notice);

void Notice::Describe(Description& d) {
    d.Field("label", &Notice::label);
    d.Field("card", &Notice::card);
    d.Field("lifetime", &Notice::lifetime);
    d.Method("Close", &Notice::Close);
}

Ref<Notice> Notice::Show(World& world, std::string_view name, const std::string& text) {
    auto notice = Instantiate(world, fmt::format("desktop/{}", name))->Require<Notice>();
    notice->label->setText(text);
    return notice;
}

float Notice::age() const {
    return static_cast<float>(world().realTime() - shownAt);
}

void Notice::Close() {
    SetActive(false);
    object().Destroy();
    onClosed.Raise();
    // Listeners are dropped once told, so a second Close would not tell them again.
    onClosed.Clear();
}

void Notice::Awake() {
    object().KeepAcrossScenes();
    shownAt = world().realTime();
}

void Notice::Update() {
    // The scale is 0.6 at age 0 and settles at 1 from 0.25 seconds on; OutBack swings a little
    // past the end before that.
    if (card) card->setLocalScale(Vec3(Lerp(popFrom, 1.0f, Evaluate(Ease::OutBack, Clamp01(age() / popTime)))));
    if (lifetime > 0 && age() >= lifetime) Close();
}

}  // namespace quillabo
