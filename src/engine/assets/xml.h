// An XML element that knows its file and line, read strictly. Includes, repeats, templates and {variables} are
// expanded while loading, for every kind of file; docs/scenes.md describes them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/function_ref.h"
#include "engine/base/text.h"

namespace quillabo {

class Content;

/// An error that already names its file and line.
struct XmlError : Error {
    using Error::Error;
};

struct XmlAttribute {
    std::string name, value;
};

struct XmlNode {
    std::string name, text;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;
    /// The expanded root of the template that it names.
    std::shared_ptr<const XmlNode> base;
    std::shared_ptr<const std::string> file;
    int line = 0;

    const std::string* Attribute(std::string_view key) const;
    bool Has(std::string_view key) const { return Attribute(key) != nullptr; }

    // Without a fallback the attribute is required. A value that does not parse throws an XmlError.
    std::string Text(std::string_view key, std::optional<std::string_view> fallback = {}) const;
    bool Bool(std::string_view key, std::optional<bool> fallback = {}) const;
    int Int(std::string_view key, std::optional<int> fallback = {}) const;
    float Float(std::string_view key, std::optional<float> fallback = {}) const;
    /// `node.Get("at", ParseVec2, Vec2(0))`
    template <class T>
    T Get(std::string_view key, T (*parse)(std::string_view),
          std::type_identity_t<std::optional<T>> fallback = {}) const {
        const std::string* value = Attribute(key);
        if (!value && !fallback) Fail("needs the attribute {}", key);
        if (value) Blame(key, [&] { fallback = parse(*value); });
        return *fallback;
    }

    /// Throws if it has any attribute but these.
    void Allow(std::initializer_list<std::string_view> keys) const;
    /// Runs `code`, and puts this element's place (and the attribute, if one is named) on any error from it.
    void Blame(std::string_view attribute, FunctionRef<void()> code) const;
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        Throw(fmt::format(format, std::forward<Args>(args)...));
    }
    /// A problem as an error about this element says it: "scenes/Home.xml:12: <Sprite> has no picture".
    std::string Message(std::string_view problem) const;

private:
    [[noreturn]] void Throw(std::string_view problem) const;
};

/// The root element of a document as it stands, with nothing expanded. `file` is only for messages.
XmlNode ParseXml(std::string_view bytes, std::string_view file);
/// The expanded root element of one of the game's files. May be called from any thread.
std::shared_ptr<const XmlNode> LoadXml(const Content& content, std::string_view file);

}  // namespace quillabo
