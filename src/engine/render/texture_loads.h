// Keeps track of the pictures that are decoding on worker threads, and hands the finished ones to the back end
// a few at a time, so that a scene's pages never hold up a frame together.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/system.h"

namespace quillabo {

class Texture;
class World;

class TextureLoads final : public System {
public:
    explicit TextureLoads(World& world) : world(world) {}

    /// Starts to decode it, unless nothing is ever drawn.
    void Add(const std::shared_ptr<Texture>& texture);
    /// For a picture that is about to be drawn: while others are on their way, it goes first among them rather than
    /// hold up the frame.
    void JoinIfBusy(const std::shared_ptr<Texture>& texture);
    /// In the window it is better to show a picture a moment late than to freeze until it has loaded.
    bool IsMissing(const Texture* texture) const;
    /// Whether something would be missing from the screen. Never in a world that waits for its loads.
    bool busy() const;

    void Step(Phase phase) override;

private:
    World& world;
    std::vector<std::weak_ptr<Texture>> pending;
};

}  // namespace quillabo
