/*
 * Pushes whole batches of raw pointer events and records what the game sees of them frame by
 * frame. Play queues the events before the first step, and Input hands them out over the frames,
 * so each press and each release can be seen in a frame of its own.
 */
#include "engine/input/input.h"

#include "support/world_test.h"

namespace quillabo {

using enum InputEvent::Kind;

struct InputTest : WorldTest {
    /// One letter a frame: down, held, up or nothing.
    std::string Play(std::initializer_list<InputEvent> events, int frames) {
        for (const InputEvent& event : events) input.Push(event);
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Step();
            // Down is asked before held, so the frame of a press reads d even if the pointer also
            // counts as held then.
            seen += input.pointerDown() ? 'd' : input.pointerHeld() ? 'h' : input.pointerUp() ? 'u' : '.';
        }
        return seen;
    }
    Input& input = world.Get<Input>();
};

TEST_F(InputTest, TapsShorterThanAFrameAreSpreadOut) {
    // Both presses and both releases get a frame each, and the move takes none, which leaves the
    // fifth frame empty.
    EXPECT_EQ(Play({{Down}, {Move}, {Up}, {Down}, {Up}}, 5), "dudu.");
}

TEST_F(InputTest, LosingFocusLiftsThePointer) {
    // The lost focus makes the u; the real release that comes later finds nothing pressed and adds
    // no second one.
    EXPECT_EQ(Play({{Down}, {FocusLost}, {FocusGained}, {Up}}, 4), "du..");
}

TEST_F(InputTest, ASecondFingerNeverMovesThePointerAndCountsOnlyWithMultiTouch) {
    for (bool multiTouch : {true, false}) {
        input.multiTouchEnabled = multiTouch;
        EXPECT_EQ(Play({{Down, {1, 1}, 7}, {Down, {5, 5}, 8}, {Move, {6, 6}, 8}}, 3), "dhh");
        EXPECT_EQ(input.touchCount(), multiTouch ? 2 : 1);
        EXPECT_THAT(input.pointerPosition(), IsAt(1, 1));
        // Lifting finger 8 leaves the pointer held for a frame before finger 7 ends it. This also
        // leaves nothing pressed for the second round.
        EXPECT_EQ(Play({{Up, {6, 6}, 8}, {Up, {1, 1}, 7}}, 3), "hu.");
    }
}

}  // namespace quillabo
