// Everything a world has to say: its log lines, and the trace of what crosses the engine's edges.
#pragma once

#include <fmt/format.h>
#include <functional>
#include <string_view>

namespace quillabo {

// Formats lines, tags each with a kind and hands them to one sink. Info, Warning and Error build
// their text and go through Write; the other kinds have no helper here and reach the sink by a
// direct Write.
enum class LogKind { Info, Warning, Error, Scene, Sound, Press, Native, Advert, Pref };

class Log {
public:
    using Sink = std::function<void(LogKind, std::string_view)>;

    explicit Log(Sink sink) : sink(std::move(sink)) {}

    // With an empty sink the text is dropped, so a Log without a listener can still be written to.
    void Write(LogKind kind, std::string_view text) const {
        if (sink) sink(kind, text);
    }

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        // The view points into a temporary string, so a sink that keeps the text must copy it.
        Write(LogKind::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    Sink sink;
};

}  // namespace quillabo
