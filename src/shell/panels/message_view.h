// A chat (the template "story/chat"). Each tap adds the next message of a table, types it while its voice plays, and
// scrolls the list once it is full.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Image;
class RectTransform;

class MessageView final : public Component {
public:
    struct MessageData {
        /// 1 is sent; any other is received.
        int roleIndex = 0;
        std::string voFileName, voText;
    };

    static void Describe(Description& d);

    Ref<RectTransform> handClickTip;
    /// The table's path below content/.
    std::string messageCsv;
    Event<> OnMessageFinished;

    /// Invites the first tap.
    void StartMessage() { Run(InviteFirstTap()); }
    void AddNewMessage(int index, const std::string& text, const std::string& vofName);

private:
    void Awake() override;
    void Start() override;

    void ReadData();
    Routine InviteFirstTap();
    void InviteTap(bool invited);
    void OnMessageViewClick();
    void ShowNextMessage();
    void CheckMessageViewDisplay();
    void CheckMessageFinished();

    std::vector<MessageData> messageDatas;
    Ref<RectTransform> _messageContent;
    Ref<Image> _messageClickView;
    float messageContentStartYPos = 0;
    size_t _currentMessageIndex = 0;
};

}  // namespace quillabo
