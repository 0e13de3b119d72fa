// Reads one file of the streaming-assets folder on a worker thread.
//
//     StreamingRequest request(world(), "comm/openBook.png");
//     co_await request;
//     if (auto texture = request.TakeTexture()) ...
#pragma once

#include <future>

#include "engine/render/texture.h"
#include "engine/routine/routine.h"

namespace quillabo {

namespace PathUtil {

/// Put before a url, it gives the path that `Content` knows the file by.
inline constexpr std::string_view streamingAssetPath = "streaming/";

}  // namespace PathUtil

/// A texture of a PNG or JPEG file's bytes, named like the file. Throws if they are no whole picture.
std::shared_ptr<Texture> DecodeStreamed(World& world, std::string bytes, std::string_view url, TextureOptions options);

class StreamingRequest final : public Wait {
public:
    /// `url` is the path below the folder, with its extension.
    StreamingRequest(World& world, std::string_view url);

    // Both are filled when the wait is over.
    std::string bytes;
    /// Names the file. Empty if all went well.
    std::string error;

    /// Makes a texture of the bytes. Null, with `error` set, if there is no whole picture.
    std::shared_ptr<Texture> TakeTexture(TextureOptions options = {});

private:
    bool Begin(World&) override { return reading.valid(); }
    bool Over(World&) override;

    World& world;
    std::string url;
    std::future<std::string> reading;
};

}  // namespace quillabo
