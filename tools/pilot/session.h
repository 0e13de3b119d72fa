// One headless run of the real game, with the trace of what crosses the engine's edges.
#pragma once

#include <optional>

#include "engine/base/temporary_folder.h"
#include "engine/scene/world.h"

namespace quillabo::pilot {

struct SessionOptions {
    std::string scene = "Launch";
    uint64_t seed = 1;
    glm::ivec2 screenSize{768, 1136};
    /// Empty: a new temporary folder.
    std::filesystem::path dataFolder;
    bool mute = false, testAds = false, debug = false;
    /// Needed for pictures. It changes nothing else.
    bool draws = false;
    /// The slime that the map would have picked.
    int slime = 0;
    /// Whether the trace is printed as it grows.
    bool echo = false;
};

struct TraceLine {
    int64_t frame;
    LogKind kind;
    std::string text;
};

class Session {
public:
    /// Throws if the first scene cannot be loaded.
    explicit Session(const SessionOptions& options);

    World& world() { return *m_world; }
    const std::string& scene();
    void Step(int frames = 1);
    /// False if the condition has not come true after that many frames.
    bool StepUntil(FunctionRef<bool()> condition, int64_t frames);

    void SaveShot(const std::filesystem::path& file);
    /// One line for each object: its place, and the components on it.
    std::string Tree();

    const std::vector<TraceLine>& trace() const { return m_trace; }
    /// The warnings and errors of the trace.
    std::vector<std::string> Problems() const;
    /// Digests the trace and the state of every object.
    uint64_t Hash();

private:
    void Record(LogKind kind, std::string_view text);

    SessionOptions options;
    TemporaryFolder temporary;
    std::vector<TraceLine> m_trace;
    std::unique_ptr<World> m_world;
};

}  // namespace quillabo::pilot
