/*
 * Reads a file on a worker thread and turns its bytes into a texture on request. The constructor
 * starts reading, awaiting the request fills bytes or error, and only then may TakeTexture be
 * called.
 */
#include "core/resources/streaming_request.h"

#include "engine/assets/content.h"
#include "engine/scene/world.h"

namespace quillabo {

std::shared_ptr<Texture> DecodeStreamed(World& world, std::string bytes, std::string_view url, TextureOptions options) {
    auto texture = Texture::FromBytes(std::move(bytes), std::string(url), options);
    // "comm/openBook.png" gives "openBook.png". Without a slash, npos + 1 wraps to 0 and the whole
    // url is the name.
    texture->setName(std::string(url.substr(url.rfind('/') + 1)));
    if (world.Get<Graphics>().draws()) texture->Prefetch();
    return texture;
}

StreamingRequest::StreamingRequest(World& world, std::string_view url) : world(world), url(url) {
    std::string path = fmt::format("{}{}", PathUtil::streamingAssetPath, url);
    // The worker gets its own copy of the path and does not touch the request. Destroying the
    // request early blocks until the read ends, as the future comes from std::async.
    reading = std::async(std::launch::async, [&content = world.Get<Content>(), path] { return content.Read(path); });
}

bool StreamingRequest::Over(World&) {
    // With waitForLoads the poll is skipped, and get() below blocks until the file is read.
    if (!world.options().waitForLoads && reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    try {
        bytes = reading.get();
    } catch (const Error& failure) {
        error = failure.what();
    }
    return true;
}

std::shared_ptr<Texture> StreamingRequest::TakeTexture(TextureOptions options) {
    try {
        // The bytes are moved out, so this works once. An error from reading is kept as it is.
        if (error.empty()) return DecodeStreamed(world, std::move(bytes), url, options);
    } catch (const Error& failure) {
        error = failure.what();
    }
    return nullptr;
}

}  // namespace quillabo
