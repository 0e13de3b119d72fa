// What the game knows of the machine it runs on, and asks of it: `world.Get<Device>()`. The host fills it in.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace quillabo {

class World;

enum class Platform { Android, IOS, Desktop, Editor };
enum class Reachability { NotReachable, Carrier, LocalArea };

class Device {
public:
    explicit Device(World& world) : world(world) {}

    /// The desktop passes for a phone, so that the game reaches the desktop's plug-in as it would a phone's.
    Platform platform = Platform::Android;
    Reachability reachability = Reachability::LocalArea;
    /// How often the game asks to be drawn. The desktop draws at most once a step whatever this says, and the
    /// simulation keeps to 60 steps a second.
    int targetFrameRate = 60;
    /// The host leaves its loop once this is set.
    bool quitRequested = false;
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };
    std::function<void(const std::string& url)> urlOpener;

    bool isPhone() const { return platform == Platform::Android || platform == Platform::IOS; }
    bool isEditor() const { return platform == Platform::Editor; }
    std::tm LocalTime() const;
    /// Hands a web address to the system. An empty one is ignored.
    void OpenUrl(const std::string& url) const;

private:
    World& world;
};

}  // namespace quillabo
