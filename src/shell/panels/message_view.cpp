/*
 * Plays a chat from a table, one message for each tap. Awake reads the rows, and StartMessage
 * opens the first invitation. A tap closes the invitation and adds a bubble; when its voice ends,
 * CheckMessageFinished either invites the next tap or raises OnMessageFinished.
 * _currentMessageIndex is the next row to show and carries the chat from step to step.
 */
#include "shell/panels/message_view.h"

#include "core/audio/audio_manager.h"
#include "core/resources/csv.h"
#include "engine/assets/content.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "shell/panels/new_message_box.h"
#include "shell/widgets/ui_touch_scale.h"

namespace quillabo {
namespace {

constexpr Vec2 handPlace{24, 120};
constexpr int charactersPerRow = 22, rowHeight = 10, bubbleMargin = 82;
/// The share of a voice over which its message is typed.
constexpr float typingShare = 0.8f;
constexpr float scrollTime = 0.5f;

}  // namespace

QUILLABO_COMPONENT(MessageView);

void MessageView::Describe(Description& d) {
    d.Field("handClickTip", &MessageView::handClickTip);
    d.Field("messageCsv", &MessageView::messageCsv);
    d.Field("OnMessageFinished", &MessageView::OnMessageFinished);
    d.Method("StartMessage", &MessageView::StartMessage);
}

void MessageView::Awake() {
    _messageContent = Find<RectTransform>("Mask/Content");
    _messageClickView = Find<Image>("Mask");
    ReadData();
}

void MessageView::Start() {
    messageContentStartYPos = _messageContent->anchoredY();
    // Taps are ignored until InviteTap turns the target on.
    _messageClickView->raycastTarget = false;
    _messageClickView->Require<UITouchScale>()->onTouchClick.Add(this, &MessageView::OnMessageViewClick);
    handClickTip->setAnchoredPosition(handPlace);
}

void MessageView::ReadData() {
    if (messageCsv.empty()) return;
    for (CSV::Row& row : CSV::Records(world().Get<Content>().Read(messageCsv), 3, messageCsv, world().log())) {
        // A row whose number cannot be parsed is logged and left out; the others are still read.
        try {
            messageDatas.push_back({ParseInt(row[0]), row[1], std::string(Trim(row[2]))});
        } catch (const Error& error) {
            world().log().Error("{}: {}", messageCsv, error.what());
        }
    }
}

Routine MessageView::InviteFirstTap() {
    // Start turns the tap target off, so waiting out the frame keeps a Start in the same frame
    // from undoing the invitation.
    co_await EndOfFrame();
    InviteTap(true);
}

void MessageView::InviteTap(bool invited) {
    _messageClickView->raycastTarget = invited;
    handClickTip->SetActive(invited);
}

void MessageView::OnMessageViewClick() {
    // Closed first, so that a second tap cannot add a message while this one's voice is playing.
    InviteTap(false);
    AudioManager::Instance(world()).PlaySoundEffect("Sounds/LV4/message");
    ShowNextMessage();
}

void MessageView::ShowNextMessage() {
    if (messageDatas.empty()) return OnMessageFinished.Raise();
    if (_currentMessageIndex >= messageDatas.size()) return;
    // The index moves on before the bubble is made, since CheckMessageFinished reads it and runs
    // inside AddNewMessage when the voice is missing.
    const MessageData& row = messageDatas[_currentMessageIndex++];
    AddNewMessage(row.roleIndex, row.voText, row.voFileName);
}

void MessageView::AddNewMessage(int index, const std::string& text, const std::string& vofName) {
    Ref<Object> bubble = Instantiate(world(), index == 1 ? "MessageSend" : "MessageRecieve", _messageContent);
    // Whole rows plus one: 50 characters give 50 / 22 + 1 = 3 rows and a height of 3 * 10 + 82 =
    // 112. Exactly 22 characters already give 2 rows.
    const int rows = CountCharacters(text) / charactersPerRow + 1;
    bubble->Require<RectTransform>()->setHeight(static_cast<float>(rows * rowHeight + bubbleMargin));

    // The voice can outlast the view, so the callback checks that the view is still there.
    auto onEnd = [self = Ref<MessageView>(this)] {
        if (self) self->CheckMessageFinished();
    };
    auto voice = AudioClip::Load(world(), vofName);
    const float length = AudioManager::Instance(world()).PlaySoundEffectWithCallBack(voice, 1, 0, onEnd);
    Ref<Text> label = bubble->Require<NewMessageBox>()->messageText;
    label->setText("");
    tween::Type(label, text, typingShare * length);
    CheckMessageViewDisplay();

    // With no voice to wait for, the chat moves on at once instead of stopping here.
    if (!voice) {
        world().log().Warning("Sound not found: {}", vofName);
        CheckMessageFinished();
    }
}

void MessageView::CheckMessageViewDisplay() {
    // Counts how far the active bubbles exceed the content's height: four of 112 in a height of
    // 400 give 48. The target is measured from the starting position, so repeated scrolls do not
    // add up.
    float overflow = -_messageContent->height();
    for (const Object& bubble : _messageContent->object().children())
        if (bubble.activeSelf()) overflow += bubble.Require<RectTransform>()->height();
    if (overflow > 0) tween::AnchorMoveY(_messageContent, messageContentStartYPos + overflow, scrollTime);
}

void MessageView::CheckMessageFinished() {
    _currentMessageIndex < messageDatas.size() ? InviteTap(true) : OnMessageFinished.Raise();
}

}  // namespace quillabo
