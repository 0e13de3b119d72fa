/*
 * Shrinks the head and the text's parent to nothing in Awake and grows both from Start, so that
 * they pop in. The text is found in Awake because MessageView fills it right after making the box.
 */
#include "shell/panels/new_message_box.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace quillabo {
namespace {

constexpr float popTime = 0.5f;

}  // namespace

QUILLABO_COMPONENT(NewMessageBox);

void NewMessageBox::Awake() {
    headIcon = Find<Image>("HeadIcon");
    messageText = Find("TextBG")->GetInChildren<Text>();
    headIcon->object().setLocalScale(Vec3(0));
    messageText->object().parent()->setLocalScale(Vec3(0));
}

void NewMessageBox::Start() {
    tween::Scale(headIcon, 1, popTime);
    tween::Scale(messageText->object().parent(), 1, popTime);
}

}  // namespace quillabo
