// The fixture of nearly every test: a new headless world with the real content. A warning or error that the test has
// not claimed with `TakeProblems` fails it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/temporary_folder.h"
#include "engine/scene/world.h"

namespace quillabo {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(std::remove_cvref_t<decltype(expected)>(arg), expected) <= tolerance;
}

/// For a Vec2 or Vec3: `EXPECT_THAT(lid->position(), IsAt(1, 2))`
inline auto IsAt(float x, float y, float tolerance = 1e-3f) {
    return IsNear(Vec2(x, y), tolerance);
}

class WorldTest : public ::testing::Test {
protected:
    explicit WorldTest(WorldOptions options = {});
    ~WorldTest() override;

    /// Replaces the scene with these objects, written as inside <Scene>.
    void Load(std::string_view objects);
    /// An object by its path from the top level, active or not, or a component on it.
    template <class T = Object>
    Ref<T> Find(std::string_view path) const {
        return world.root().Find<T>(path);
    }

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Fails the test if the condition does not come true in time. Returns the frames that it took.
    int StepUntil(FunctionRef<bool()> condition, float patience = 30);

    // Real pointer input at screen points. Each takes one frame; a tap takes two.
    void PressScreen(Vec2 point);
    void MoveScreen(Vec2 point);
    void Release();
    void TapScreen(Vec2 point);

    /// The lines of that kind so far.
    std::vector<std::string> Logged(LogKind kind) const;
    /// The warnings and errors since the last call.
    std::vector<std::string> TakeProblems();

    TemporaryFolder dataFolder;

private:
    WorldOptions Wired(WorldOptions options);

    std::vector<std::pair<LogKind, std::string>> lines;
    std::vector<std::string> problems;

protected:
    World world;
};

}  // namespace quillabo

namespace glm {

template <length_t n>
void PrintTo(const vec<n, float>& v, std::ostream* out) {
    for (length_t i = 0; i < n; ++i) *out << (i ? " " : "") << v[i];
}

}  // namespace glm
