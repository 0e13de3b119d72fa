// A log on the screen, for a device that has no terminal. Its lines go blank a few seconds after the last
// message, and can be dragged about by the first of them.
#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace quillabo {

class Text;

class DebugConsole final : public Component {
public:
    static void Describe(Description& d);
    /// The scene's console, or a new one.
    static DebugConsole& instance(World& world);

    /// `color` is "normal", "warning" or "error".
    static void Log(World& world, std::string message, std::string_view color = "normal");
    static void Clear(World& world) { instance(world).ClearMessages(); }
    static bool& isVisible(World& world) { return instance(world).visible; }
    static bool& isDraggable(World& world) { return instance(world).draggable; }

    /// The first line, which the others are copies of. It is made if the scene gives none.
    Ref<Text> DebugGui;
    /// Its top left corner in fractions of the screen, and its depth.
    Vec3 defaultGuiPosition{0.01f, 0.98f, -100};
    Vec3 defaultGuiScale{0.5f, 0.5f, 1};
    Color normal{0, 1, 0}, warning{1, 1, 0}, error{1, 0, 0};
    int maxMessages = 30;
    /// A fraction of the screen's height; pixels when `pixelCorrect`.
    float lineSpacing = 0.02f;
    bool draggable = true, visible = true, pixelCorrect = false;
    float clearInterval = 5;

    void AddMessage(std::string message, std::string_view color = "normal");
    void ClearMessages();
    /// Blanks the lines but keeps the messages, which the next one brings back.
    void ClearScreen();
    Routine delayClearScreen(float delay);
    /// Drops the oldest messages beyond `maxMessages`.
    void Prune();
    void Display();
    void updateTimer() { timer = 0; }

private:
    struct Message {
        std::string text;
        Color color;
    };

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    Ref<Text> MakeFirstLine();
    void PlaceLines(Vec2 corner);

    std::deque<Message> messages;
    std::vector<Ref<Text>> guis;
    bool connectedToMouse = false;
    float timer = 0;
};

}  // namespace quillabo
