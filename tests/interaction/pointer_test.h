// Real pointer input by world position, and a diary in which a test notes the events that it causes.
#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace quillabo {

template <class Base = WorldTest>
class PointerTest : public Base {
protected:
    /// Loads the objects behind a camera, and lets them start.
    void Stage(const std::string& objects) {
        this->Load(R"(<Object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera/></Object>)" + objects);
        this->Step();
    }

    Vec2 OnScreen(Vec2 point) { return Camera::Main(this->world)->WorldToScreen(point); }
    void PressAt(Vec2 point) { this->PressScreen(OnScreen(point)); }
    /// Moves the finger, and waits for what it holds to catch up.
    void CarryTo(Vec2 point, int frames = 30) {
        this->MoveScreen(OnScreen(point));
        this->Step(frames - 1);
    }
    void Grab(Vec2 point) {
        PressAt(point);
        this->Step();
    }
    void Push(const InputEvent& event) {
        this->world.template Get<Input>().Push(event);
        this->Step();
    }

    /// An event that is raised again and again is noted once.
    void Watch(auto& event, std::string name) {
        event.Add(this->world.root(), [diary = diary, name] {
            if (diary->empty() || diary->back() != name) diary->push_back(name);
        });
    }
    std::string TakeDiary() {
        std::string text;
        for (const auto& name : std::exchange(*diary, {})) text += (text.empty() ? "" : " ") + name;
        return text;
    }

private:
    /// Shared with the listeners, which may still hear something as the world ends, after this fixture.
    std::shared_ptr<std::vector<std::string>> diary = std::make_shared<std::vector<std::string>>();
};

}  // namespace quillabo
