// The fixture of tests that play under the level overlay, with a finger that goes by world points.
#pragma once

#include "engine/canvas/event_system.h"
#include "engine/render/camera.h"
#include "shell/hud/base_game_ui_controller.h"
#include "support/world_test.h"

namespace quillabo {

class OverlayTest : public WorldTest {
protected:
    /// `elements` go on the overlay.
    void LoadLevel(std::string_view props, std::string_view elements = "") {
        Load(fmt::format(R"(<Object name="Camera" tag="MainCamera" at="0 0 -10"><Camera/></Object>
                            <Object name="script"><ScrollEnhance/></Object> {}
                            <Object name="Canvas" template="LevelOverlay">{}</Object>)",
                         props, elements));
        Step(2);
        overlay = BaseGameUIController::Of(world);
    }

    RoutineHandle Run(Routine routine) { return Find<Component>("script")->Run(std::move(routine)); }

    Vec2 OnScreen(Vec2 point) { return Camera::Main(world)->WorldToScreen(Vec3(point, 0)); }
    void Press(Vec2 point) { PressScreen(finger = OnScreen(point)); }
    void Tap(Vec2 point) { TapScreen(OnScreen(point)); }
    /// In small steps, and then holds still while what it carries catches up.
    void DragTo(Vec2 point) {
        Vec2 from = std::exchange(finger, OnScreen(point));
        for (float i = 1; i <= 10; ++i) MoveScreen(Lerp(from, finger, i / 10));
        Step(15);
    }

    /// Whether the middle of the screen is covered by something that takes presses.
    bool blocked() { return bool(world.Get<EventSystem>().Raycast(world.screenSize() / 2.0f)); }
    int TimesHeard(std::string_view sound) const {
        return static_cast<int>(std::ranges::count(Logged(LogKind::Sound), sound));
    }

    Ref<BaseGameUIController> overlay;

private:
    Vec2 finger{0};
};

}  // namespace quillabo
