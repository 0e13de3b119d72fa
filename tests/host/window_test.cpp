/*
 * Tests the window at two levels. The Program tests start the built executable as its own process,
 * judge it by exit code and output, and in one case by the pixels of a private X server. The
 * WindowEvents tests open a Window inside the test process, push SDL events into its queue and
 * read the resulting state from the world's Input.
 */
#include "host/window.h"

#include <SDL.h>

#include "engine/assets/content.h"
#include "engine/input/input.h"
#include "support/pixel_test.h"
#include "support/process.h"

namespace quillabo {
namespace {

/// An X server of the test's own, whose pixels lie in a file.
class VirtualDisplay {
public:
    static constexpr int width = 1000, height = 700;

    VirtualDisplay() {
        // With -displayfd 1 the server prints its display number and a newline once it is ready,
        // so the newline proves that the number is complete.
        if (!Eventually([&] { return server.output().ends_with('\n'); })) throw Error("Xvfb did not start");
        variable = fmt::format("DISPLAY=:{}", Trim(server.output()));
    }

    /// From the top left.
    Pixel at(int x, int y) const {
        const std::string dump = ReadFile(folder.path() / "Xvfb_screen0");
        // Counting back from the end of the dump avoids parsing its header. Pixel (0, 0) starts
        // 700 * 1000 pixels of 4 bytes before the end, and pixel (999, 699) starts 4 bytes before
        // it.
        const auto* bgr = reinterpret_cast<const uint8_t*>(&dump[dump.size() - 4 * ((height - y) * width - x)]);
        return {bgr[2], bgr[1], bgr[0], 255};
    }

    // Another process does the drawing, so a single look could come too early; this one polls.
    bool ComesToShow(int x, int y, const testing::Matcher<Pixel>& color) const {
        return Eventually([&] { return color.Matches(at(x, y)); });
    }

    void Xdotool(std::string_view arguments) const {
        Process xdotool({variable, "sh", "-c", fmt::format("exec xdotool {}", arguments)});
        EXPECT_EQ(xdotool.Wait(), 0) << xdotool.output();
    }

    std::string variable;

private:
    // Declared before the server, because the server's command line needs the path and members are
    // destroyed in reverse order.
    TemporaryFolder folder;
    // With exec the shell is replaced by Xvfb itself, so the child process is the server. Its
    // error output is dropped to keep the display number alone in the output.
    Process server{{"sh", "-c",
                    fmt::format("exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -fbdir '{}' 2>/dev/null", width,
                                height, folder.path().string())}};
};

TEST(Program, ShowsTheGameLetterboxedAndTakesAClickShorterThanAFrame) {
    VirtualDisplay display;
    TemporaryFolder data;
    Process game({display.variable, "SDL_VIDEODRIVER=x11", Process::Built("quillabo"), "--scene", "Drawing", "--debug",
                  "--data", data.path()});
    ASSERT_TRUE(Eventually([&] { return game.output().find("Scene: Drawing") != std::string::npos; })) << game.output();

    // At half size between two bars, the middle of the screen is at (500, 284) and a unit is 50 pixels.
    display.Xdotool("search --sync --name Quillabo windowmove 0 0 windowsize 1000 568");
    const auto string = IsColor("#7a4fd0");
    ASSERT_TRUE(display.ComesToShow(550, 171, string));
    // The left bar is 308 pixels wide, so x = 306 lies in it and x = 310 is just inside the
    // picture.
    EXPECT_THAT(display.at(306, 300), IsColor("#000000"));
    EXPECT_TRUE(display.ComesToShow(310, 300, testing::Not(IsColor("#000000"))));

    // The click sends press and release back to back, so both can arrive between two frames of the
    // game.
    display.Xdotool("mousemove 360 259 click 1");
    EXPECT_TRUE(display.ComesToShow(550, 171, testing::Not(string)));
    EXPECT_THAT(game.output(), HasSubstr("Press: TakeDown"));

    game.AskToEnd();
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.output(), testing::Not(HasSubstr("Error:")));
}

TEST(Program, WhatItCannotDoIsOneLineAndAFailure) {
    const std::string program = Process::Built("quillabo");
    // The size 0x1136 has the right form but no width, and is refused like a malformed one. The
    // case without a display also points Wayland at a socket that does not exist, or SDL could
    // find a desktop that way.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{program, "--slime"}, "--slime"},
        {{program, "--size", "768"}, "WIDTHxHEIGHT"},
        {{program, "--size", "0x1136"}, "WIDTHxHEIGHT"},
        {{"-u", "DISPLAY", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=/nowhere", program}, "no display"},
        {{"SDL_VIDEODRIVER=dummy", program}, "OpenGL"},
    };
    for (const auto& [command, message] : cases) {
        Process game(command);
        EXPECT_EQ(game.Wait(), 1) << message;
        // Exactly one line may be printed, so a second message after the first fails the test too.
        EXPECT_THAT(Split(Trim(game.output()), '\n'), ElementsAre(HasSubstr(message)));
    }
}

TEST(Program, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, text] : {std::pair("--help", "--fullscreen"), std::pair("--version", "Quillabo 1.")}) {
        Process game({"-u", "DISPLAY", Process::Built("quillabo"), option});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.output(), HasSubstr(text));
    }
}

class WindowEvents : public WorldTest {
protected:
    WindowEvents() {
        // The override priority beats an SDL_VIDEODRIVER variable in the environment. The hint has
        // to be set before the window opens, which is why the window is an optional filled in the
        // constructor body.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        window.emplace(/*fullscreen=*/false, std::nullopt);
        // Takes in the events that opening the window causes, so that they do not mix with those a
        // test sends.
        window->Poll(input);
        Step(5);
    }

    // Returns what Poll reports, which is false once a quit event has come, and steps the world so
    // that Input shows the event.
    bool Send(SDL_Event event) {
        SDL_PushEvent(&event);
        const bool open = window->Poll(input);
        Step();
        return open;
    }

    Input& input = world.Get<Input>();
    std::optional<Window> window;
};

TEST_F(WindowEvents, EscapeIsTheBackKeyOnceForEachPress) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(input.backDown());
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_FALSE(input.backDown());
    EXPECT_FALSE(Send({.type = SDL_QUIT}));
}

TEST_F(WindowEvents, OnlyTheLeftButtonPressesAndLosingFocusLetsGo) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    EXPECT_FALSE(input.pointerHeld());
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}});
    EXPECT_TRUE(input.pointerHeld());
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(input.pointerUp());
}

TEST_F(WindowEvents, AFingerIsThePointer) {
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.5f}});
    Send({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 7, .x = 0.25f, .y = 1}});
    EXPECT_TRUE(input.pointerHeld());
    // Finger coordinates are fractions of the window from its top left: 0.25 * 768 = 192, and y =
    // 1 is the bottom edge, which is 0 on the screen.
    EXPECT_THAT(input.pointerPosition(), IsAt(192, 0, 1));
    Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 7}});
    EXPECT_TRUE(input.pointerUp());
}

}  // namespace
}  // namespace quillabo
