/*
 * Shows recent messages over the game, one line of text each. Log finds or makes the world's
 * console and AddMessage queues the message; Display then trims the queue and writes message i
 * into line i, the oldest on top. Awake makes the lines, so earlier messages wait in the queue
 * until then. FixedUpdate blanks the lines after a while, and Update lets the pointer drag them.
 */
#include "core/devtools/debug_console.h"

#include "core/util/transform_extensions.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/singleton.h"

namespace quillabo {

QUILLABO_COMPONENT(DebugConsole);

void DebugConsole::Describe(Description& d) {
    d.Field("DebugGui", &DebugConsole::DebugGui);
    d.Field("defaultGuiPosition", &DebugConsole::defaultGuiPosition);
    d.Field("defaultGuiScale", &DebugConsole::defaultGuiScale);
    d.Field("normal", &DebugConsole::normal);
    d.Field("warning", &DebugConsole::warning);
    d.Field("error", &DebugConsole::error);
    d.Field("maxMessages", &DebugConsole::maxMessages);
    d.Field("lineSpacing", &DebugConsole::lineSpacing);
    d.Field("draggable", &DebugConsole::draggable);
    d.Field("visible", &DebugConsole::visible);
    d.Field("pixelCorrect", &DebugConsole::pixelCorrect);
    d.Field("clearInterval", &DebugConsole::clearInterval);
}

DebugConsole& DebugConsole::instance(World& world) {
    Ref<DebugConsole> console = Current<DebugConsole>(world);
    // A console in the scene that has not woken yet is not registered. Searching for it keeps an
    // early message from creating a second one.
    if (!console) console = world.FindComponent<DebugConsole>();
    if (!console) console = world.Create("DebugConsoleController")->Add<DebugConsole>();
    return *console;
}

void DebugConsole::Log(World& world, std::string message, std::string_view color) {
    instance(world).AddMessage(std::move(message), color);
}

void DebugConsole::Awake() {
    Current<DebugConsole>(world()) = this;
    if (!DebugGui) DebugGui = MakeFirstLine();
    Object& first = DebugGui->object();
    first.setLocalScale(defaultGuiScale);
    SetLocalPositionZ(first, defaultGuiPosition.z);
    for (int i = 0; i < maxMessages; ++i) {
        // The clones are taken after the first line has its scale and depth, so they share both.
        guis.push_back(i == 0 ? DebugGui : first.Clone(first.parent())->Require<Text>());
        guis.back()->object().name = fmt::format("DebugGUI({})", i);
    }
    PlaceLines(defaultGuiPosition);
    Display();  // Whatever woke earlier may have logged already.
}

Ref<Text> DebugConsole::MakeFirstLine() {
    auto canvas = world().Create("Canvas", this);
    canvas->layer = Layer::UI;
    canvas->Add<Canvas>()->sortingLayer = SortingLayer::Overlay;

    auto object = world().Create("", canvas);
    object->layer = Layer::UI;
    auto line = object->Add<Text>();
    line->fontSize = 40;
    line->alignment = Alignment::TopLeft;
    // Without wrapping, a message stays on one line however long it is; and as no raycast target,
    // the text does not take presses meant for the game.
    line->wrap = line->raycastTarget = false;
    // A dark rim keeps it readable over the game's pale colours.
    line->outline = 4;
    line->outlineColor = Color::black;
    line->rectTransform().setPivot({0, 1});
    return line;
}

// `corner` is a fraction of the screen, since it is used as an anchor. With `pixelCorrect` the
// spacing is in pixels: 54 on a screen 1080 high gives 0.05.
void DebugConsole::PlaceLines(Vec2 corner) {
    float spacing = pixelCorrect ? lineSpacing / world().screenSize().y : lineSpacing;
    for (const auto& line : guis) {
        RectTransform& rect = line->rectTransform();
        rect.setAnchorMin(corner);
        rect.setAnchorMax(corner);
        rect.setAnchoredPosition({0, 0});
        corner.y -= spacing;
    }
}

void DebugConsole::AddMessage(std::string message, std::string_view color) {
    // A name other than "error" or "warning" gives the normal colour.
    messages.push_back({std::move(message), color == "error" ? error : color == "warning" ? warning : normal});
    Display();
}

void DebugConsole::Display() {
    updateTimer();
    Prune();
    ClearScreen();
    // While `visible` is off the lines stay blank, but messages are still queued.
    for (size_t i = 0; visible && i < std::min(messages.size(), guis.size()); ++i) {
        guis[i]->setText(messages[i].text);
        guis[i]->setColor(messages[i].color);
        // Fitted to the text because Update tests presses against the first line's rectangle.
        guis[i]->rectTransform().setSize({guis[i]->preferredWidth(), guis[i]->preferredHeight()});
    }
}

// Drops the oldest first. A negative `maxMessages` counts as 0, which empties the queue.
void DebugConsole::Prune() {
    while (std::ssize(messages) > std::max(maxMessages, 0)) messages.pop_front();
}

void DebugConsole::ClearMessages() {
    messages.clear();
    ClearScreen();
}

// Leaves the queue alone, so the next Display brings back the messages it still holds.
void DebugConsole::ClearScreen() {
    for (const auto& line : guis) line->setText("");
}

Routine DebugConsole::delayClearScreen(float delay) {
    co_await Seconds(delay);
    ClearScreen();
}

void DebugConsole::Update() {
    const auto& input = world().Get<Input>();
    // Only a press on the top line starts a drag, and only while it has text.
    if (input.pointerDown() && !DebugGui->text().empty()) {
        const RectTransform& rect = DebugGui->rectTransform();
        connectedToMouse = rect.rect().Contains(rect.ScreenToLocal(input.pointerPosition()));
    }
    // Letting go ends the drag, and so does turning `draggable` off.
    connectedToMouse = connectedToMouse && draggable && input.pointerHeld();
    // The top left corner jumps to the pointer: (480, 270) on a screen of 1920 by 1080 puts it at
    // (0.25, 0.25).
    if (connectedToMouse) PlaceLines(input.pointerPosition() / world().screenSize());
}

void DebugConsole::FixedUpdate() {
    timer += World::fixedDeltaTime;
    if (timer <= clearInterval) return;
    updateTimer();
    ClearScreen();
}

}  // namespace quillabo
