/*
 * Sets up a world, starts the game in it and steps it on request. What the world logs comes back
 * through Record, which builds the trace that Problems filters and Hash digests together with the
 * object tree. The world is the last member, so it is destroyed first, while the trace and the
 * temporary folder still exist.
 */
#include "pilot/session.h"

#include "engine/audio/audio_listener.h"
#include "engine/device/preferences.h"
#include "engine/render/gl/offscreen.h"
#include "engine/render/picture_file.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "host/game.h"
#include "shell/pages/map_page_view_controller.h"

namespace quillabo::pilot {
namespace {

std::string Format(const TraceLine& line) {
    std::string kind(EnumName(line.kind));
    // Enum names start with a capital; the trace shows `12 warning text`.
    kind[0] = static_cast<char>(std::tolower(kind[0]));
    return fmt::format("{} {} {}\n", line.frame, kind, line.text);
}

// Two spaces of indent for each level, children after their parent; a disabled component stands in
// brackets.
void Describe(const Object& object, int depth, std::string& tree) {
    Vec3 at = object.position();
    tree += fmt::format("{:{}}{} ({:.2f} {:.2f} {:.2f}){}", "", 2 * depth, object.name, at.x, at.y, at.z,
                        object.activeSelf() ? "" : " inactive");
    for (Component& component : object.components())
        tree += fmt::format(component.enabled() ? fmt::runtime(" {}") : fmt::runtime(" [{}]"), component.type().name);
    tree += '\n';
    for (Object& child : object.children()) Describe(child, depth + 1, tree);
}

/// FNV-1a.
void Digest(uint64_t& hash, std::string_view text) {
    // The bytes are taken as unsigned, or those above 127 would be sign-extended and give another
    // hash. The multiplication is meant to wrap.
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
}

}  // namespace

Session::Session(const SessionOptions& options) : options(options) {
    m_world = std::make_unique<World>(WorldOptions{
        .dataFolder = options.dataFolder.empty() ? temporary.path() : options.dataFolder,
        .screenSize = options.screenSize,
        .seed = options.seed,
        .logSink = [this](LogKind kind, std::string_view text) { Record(kind, text); },
    });
    // The slime and the sound are set before StartGame, so that the first scene already finds
    // them.
    MapPageViewController::SlimeIndex(world()) = options.slime;
    if (options.mute) {  // As an earlier run would have left it, and as the launch scene would apply it.
        world().Get<Preferences>().SetInt("audio", 0);
        world().Get<AudioListener>().setVolume(0);
    }
    StartGame(world(), {.scene = options.scene,
                        .testAds = options.testAds,
                        .debug = options.debug,
                        .graphics = options.draws ? CreateOffscreenGraphics() : nullptr});
}

const std::string& Session::scene() {
    return world().Get<Scenes>().activeName();
}

void Session::Step(int frames) {
    for (int i = 0; i < frames; ++i) world().Step();
}

bool Session::StepUntil(FunctionRef<bool()> condition, int64_t frames) {
    // The condition is checked before each step and once more after the last. With 0 frames it is
    // checked once and nothing is stepped.
    for (; !condition(); Step())
        if (frames-- <= 0) return false;
    return true;
}

void Session::SaveShot(const std::filesystem::path& file) {
    // A bare file name has no parent, and then there is no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    SavePng(world().Get<RenderSystem>().CaptureScreen(), file);
}

std::string Session::Tree() {
    std::string tree;
    for (Object& object : world().root().children()) Describe(object, 0, tree);
    return tree;
}

std::vector<std::string> Session::Problems() const {
    std::vector<std::string> problems;
    for (const TraceLine& line : m_trace)
        if (line.kind == LogKind::Warning || line.kind == LogKind::Error) problems.push_back(Format(line));
    return problems;
}

uint64_t Session::Hash() {
    // Of a native line only the first word counts, or the whole text if it has no space.
    // Information lines are not in the trace, so they cannot change the hash.
    uint64_t hash = 0xcbf29ce484222325;
    // Paths in the data folder and the time of day differ between runs that are the same in every other way.
    for (const TraceLine& line : m_trace)
        Digest(hash, Format(line.kind == LogKind::Native
                                ? TraceLine{line.frame, line.kind, line.text.substr(0, line.text.find(' '))}
                                : line));
    // Places enter with two decimals, so smaller differences do not show.
    Digest(hash, Tree());
    return hash;
}

void Session::Record(LogKind kind, std::string_view text) {
    // The pointer is also empty while the World is being constructed, as it is assigned only
    // afterwards; what is logged until then is dropped.
    if (!m_world) return;  // It is being taken down.
    if (kind == LogKind::Info) {
        if (options.debug) fmt::print(stderr, "{}\n", text);
        return;
    }
    // The text is only a view, so the trace keeps a copy.
    m_trace.push_back({m_world->frame(), kind, std::string(text)});
    if (options.echo) fmt::print("{}", Format(m_trace.back()));
}

}  // namespace quillabo::pilot
