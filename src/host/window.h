// The desktop window: it shows the game's screen scaled and letterboxed, and turns the mouse, touches and keys into
// input.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/graphics.h"

union SDL_Event;
struct SDL_Window;

namespace quillabo {

class Input;

class Window {
public:
    /// Throws when there is no display.
    Window(bool fullscreen, std::optional<glm::ivec2> screenSize);

    glm::ivec2 screenSize() const { return screen; }
    /// Throws when there is no OpenGL ES 3. The result must not outlive the window.
    std::unique_ptr<Graphics> CreateGraphics();

    /// Passes on what has happened. False once the player has closed the window.
    bool Poll(Input& input);
    bool visible() const;

    /// Blacks out the bars, and returns the area that the frame is to fill.
    PixelRect BeginFrame(Graphics& graphics);
    void Present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void Translate(const SDL_Event& event, Input& input) const;
    glm::ivec2 pixelSize() const;

    Video video;
    glm::ivec2 screen;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
};

}  // namespace quillabo
