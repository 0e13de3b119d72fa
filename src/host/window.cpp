/*
 * Opens the SDL window, gives it an OpenGL ES context and turns SDL's events into the game's
 * input. The screen size is chosen once; the window may take any size around it, and both drawing
 * and pointer positions go through Letterbox with the current pixel size. A frame runs from
 * BeginFrame, which blackens the bars and returns the area to draw in, to Present, which swaps the
 * buffers.
 */
#include "host/window.h"

#include <SDL.h>

#include "engine/base/error.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_graphics.h"
#include "host/letterbox.h"

namespace quillabo {
namespace {

/// The most of the desktop that a new window takes, leaving room for its title bar.
constexpr float desktopShare = 0.92f;

class WindowContext final : public GlContext {
public:
    explicit WindowContext(SDL_Window* window) : window(window), context(SDL_GL_CreateContext(window)) {
        if (!context) throw Error("cannot draw, OpenGL ES 3 is needed: {}", SDL_GetError());
        // Swaps wait for the display's refresh. The setting applies to the current context, which
        // creating one has just made current.
        SDL_GL_SetSwapInterval(1);
    }
    ~WindowContext() override { SDL_GL_DeleteContext(context); }

    void MakeCurrent() override { SDL_GL_MakeCurrent(window, context); }

private:
    SDL_Window* window;
    SDL_GLContext context;
};

// Takes either of SDL's functions for the bounds of a display, and asks about the first display. A
// failure or an empty area falls back on the design size, so callers never divide by or fit into
// nothing.
glm::ivec2 DisplaySize(int (*measure)(int display, SDL_Rect*)) {
    SDL_Rect area{};
    return measure(0, &area) == 0 && area.w > 0 && area.h > 0 ? glm::ivec2(area.w, area.h) : glm::ivec2(designScreen);
}

// These devices report where a finger lies on the pad and not on the window, so a position from
// them would land in the wrong place.
bool IsTouchpad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

SDL_Window* Open(glm::ivec2 screen, bool fullscreen) {
    // SDL reads these attributes when it creates the window, so they have to be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 room = Vec2(DisplaySize(SDL_GetDisplayUsableBounds)) * desktopShare;
    // Shrinks the window to fit but never enlarges it past the screen size. With 1920x1080 usable,
    // the room is 1766x993, and a screen of 768x1136 gets a window of 671x993.
    const PixelRect size = Letterbox(screen, glm::min(screen, room));
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow("Quillabo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) throw Error("cannot open a window with OpenGL: {}", SDL_GetError());
    return window;
}

}  // namespace

Window::Video::Video() {
    // Fingers and the mouse are told apart here, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A child's first tap on the window should count, not merely focus it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("there is no display: {}", SDL_GetError());

    // Without a display SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver asked for by name through the hint is accepted, even one that shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Called by hand, since the destructor does not run when the constructor throws.
        SDL_Quit();
        throw Error("there is no display to open a window on");
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

// Full screen measures the whole display, where Open measures only the part left free by panels.
// Open is given `screen`, so that member must be declared before `window`.
Window::Window(bool fullscreen, std::optional<glm::ivec2> screenSize)
    : screen(screenSize.value_or(fullscreen ? ScreenSizeFor(DisplaySize(SDL_GetDisplayBounds))
                                            : glm::ivec2(designScreen))),
      window(Open(screen, fullscreen), SDL_DestroyWindow) {}

std::unique_ptr<Graphics> Window::CreateGraphics() {
    // The context keeps a bare pointer to the window, so the graphics must be destroyed before the
    // window is.
    return std::make_unique<GlGraphics>(std::make_unique<WindowContext>(window.get()));
}

bool Window::Poll(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Returns at once; events behind the quit stay in SDL's queue.
        if (event.type == SDL_QUIT) return false;
        Translate(event, input);
    }
    return true;
}

void Window::Translate(const SDL_Event& event, Input& input) const {
    using enum InputEvent::Kind;
    const auto mouse = [&](InputEvent::Kind kind, int x, int y) {
        glm::ivec2 points;  // Larger than pixels on a dense display.
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        // Mouse positions are in points and the letterbox is in pixels, so they pass through
        // fractions of the window. The half aims at the middle of a point: x = 100 of 400 points
        // is 0.25125, which is pixel 201 of 800.
        input.Push({kind, WindowToScreen((Vec2(x, y) + 0.5f) / Vec2(points), screen, pixelSize())});
    };
    const auto finger = [&](InputEvent::Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        if (IsTouchpad(touch.touchId)) return;
        // SDL gives fingers as fractions already. Their ids have 64 bits; the mask keeps the low
        // 31, which fit an int and are never negative.
        input.Push({kind, WindowToScreen({touch.x, touch.y}, screen, pixelSize()),
                    static_cast<int>(touch.fingerId & INT_MAX)});
    };

    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are ignored, both pressed and released.
            if (event.button.button == SDL_BUTTON_LEFT)
                mouse(event.button.state == SDL_PRESSED ? Down : Up, event.button.x, event.button.y);
            return;
        case SDL_FINGERDOWN: return finger(Down);
        case SDL_FINGERMOTION: return finger(Move);
        case SDL_FINGERUP: return finger(Up);
        case SDL_KEYDOWN:
            // Holding the key down gives one Back, as the repeats are skipped.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                input.Push({Back});
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Push({FocusLost});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.Push({FocusGained});
            return;
        default: return;
    }
}

bool Window::visible() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

PixelRect Window::BeginFrame(Graphics& graphics) {
    const glm::ivec2 size = pixelSize();
    const PixelRect whole{0, 0, size.x, size.y}, area = Letterbox(screen, size);
    // Clears the whole window and not just the bars, so it has to come before the game draws. An
    // area that fills the window needs no clearing here.
    if (area != whole) graphics.Clear(Surface::window, whole, Color::black);
    return area;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    // Counts pixels, which can be more than the points of SDL_GetWindowSize. It is asked for
    // afresh each time, so a resize takes effect at the next call.
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

}  // namespace quillabo
