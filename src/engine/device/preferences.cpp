#include "engine/device/preferences.h"

#include <charconv>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "engine/assets/content.h"
#include "engine/scene/world.h"

namespace quillabo {
namespace fs = std::filesystem;
namespace {

// One "key=value" a line. The closing line shows that the file is whole.
constexpr std::string_view closingLine = "end\n";

/// Returns once the bytes are on the disk.
bool WriteThrough(const fs::path& file, std::string_view bytes) {
    int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    bool written = write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(descriptor) == 0;
    return close(descriptor) == 0 && written;
}

// Named after the process, so that two running games cannot write into each other's draft.
fs::path DraftOf(const fs::path& file, pid_t process) {
    return fmt::format("{}.{}", file.string(), process);
}

/// A save killed before its rename leaves its draft behind, and nobody else would ever take it away. The drafts of
/// running games are theirs; one with this process's own number is a dead one's whose number came round again.
void RemoveDeadDrafts(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string_view number = std::string_view(name).substr(prefix.size());
        pid_t process = 0;
        auto [rest, problem] = std::from_chars(number.data(), number.data() + number.size(), process);
        if (problem != std::errc() || rest != number.data() + number.size() || process <= 0) continue;
        std::error_code ignored;
        if (process == getpid() || (kill(process, 0) != 0 && errno == ESRCH)) fs::remove(entry->path(), ignored);
    }
}

bool Replace(const fs::path& file, std::string_view bytes) {
    fs::path draft = DraftOf(file, getpid());
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    if (WriteThrough(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    fs::remove(draft, ignored);
    return false;
}

}  // namespace

Preferences::Preferences(World& world) : log(world.log()) {
    if (world.options().dataFolder.empty()) return;
    file = world.options().dataFolder / "preferences.txt";
    RemoveDeadDrafts(file);
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return;
    try {
        Read();
    } catch (const Error& error) {
        values.clear();
        fs::rename(file, fs::path(file) += ".damaged", ignored);
        log.Warning("{} is damaged ({}) and was put aside", file.string(), error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    log.Write(LogKind::Pref, fmt::format("{} {}", key, value));
    values[std::string(key)] = value;
    changed = true;
}

void Preferences::Save() {
    if (!changed || file.empty()) return;
    std::string text;
    for (const auto& [key, value] : values) text += fmt::format("{}={}\n", key, value);
    changed = !Replace(file, text.append(closingLine));
    if (changed && !std::exchange(complained, true)) log.Warning("cannot write {}", file.string());
}

void Preferences::Read() {
    std::string text = ReadFile(file);
    if (!text.ends_with(closingLine)) throw Error("it is cut short");
    text.resize(text.size() - closingLine.size());
    for (std::string_view line : Split(Trim(text), '\n')) {
        size_t equals = line.rfind('=');
        if (equals == line.npos) throw Error("a line has no value");
        values[std::string(line.substr(0, equals))] = ParseInt(line.substr(equals + 1));
    }
}

}  // namespace quillabo
