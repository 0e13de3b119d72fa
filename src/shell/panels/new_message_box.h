// One message of a chat. Its head and its bubble pop in when it is made.
#pragma once

#include "engine/scene/component.h"

namespace quillabo {

class Image;
class Text;

class NewMessageBox final : public Component {
public:
    Ref<Image> headIcon;
    Ref<Text> messageText;

private:
    void Awake() override;
    void Start() override;
};

}  // namespace quillabo
