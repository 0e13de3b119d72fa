/*
 * Expands a parsed file into the finished tree in one recursive walk. `File` settles a file's
 * parameters and hands its root to `Element`, which substitutes variables, loads a template
 * through `File` again and leaves the child elements to `Children`. Include and Repeat elements
 * vanish there: what they stand for goes straight into the parent's list. One `Expansion` serves
 * one load, and the whole recursion shares its parsed files, its stack of open files and its
 * element count.
 */
#include <map>

#include "engine/assets/content.h"
#include "engine/assets/xml.h"

namespace quillabo {
namespace {

using Variables = std::map<std::string, std::string, std::less<>>;

// On the root of a file, `with.size="3"` declares the parameter size with the default 3; on an
// element below the root it is an argument for a template or an included file.
constexpr std::string_view parameterPrefix = "with.";
constexpr int mostElements = 200'000;  // Far more than any scene has; nested repeats could otherwise run for ever.

bool IsIdentifier(std::string_view text) {
    auto isLetter = [](unsigned char c) { return std::isalpha(c) != 0; };
    auto isLetterOrDigit = [](unsigned char c) { return std::isalnum(c) != 0; };
    return !text.empty() && isLetter(text[0]) && std::ranges::all_of(text, isLetterOrDigit);
}

// Text that was put in is not searched again, so a value may hold braces. With size = 3, "{size}px
// {0}" becomes "3px {0}": 0 is no identifier and stays as written, whereas an unknown {width}
// throws.
std::string Substitute(std::string_view text, const Variables& variables, const XmlNode& node) {
    std::string result;
    for (size_t open, close; (open = text.find('{')) != text.npos && (close = text.find('}', open)) != text.npos;) {
        std::string_view name = text.substr(open + 1, close - open - 1);
        if (auto variable = variables.find(name); variable != variables.end()) {
            result.append(text.substr(0, open)).append(variable->second);
        } else if (IsIdentifier(name)) {
            node.Fail("there is no variable {}", name);
        } else {
            result.append(text.substr(0, close + 1));
        }
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

/// "1..4", or "a | b | c".
std::vector<std::string> RepeatValues(std::string_view text) {
    std::vector<std::string> values;
    if (size_t dots = text.find(".."); dots != text.npos && text.find('|') == text.npos) {
        int64_t first = ParseInt(text.substr(0, dots)), last = ParseInt(text.substr(dots + 2));
        // Checked before the loop, so that a mistyped range does not fill the memory. A range that
        // runs backwards, such as "4..1", gives no values.
        if (last - first > mostElements) throw Error("is too long a range");
        for (int64_t i = first; i <= last; ++i) values.push_back(std::to_string(i));
    } else {
        for (auto value : Split(text, '|')) values.emplace_back(value);
    }
    return values;
}

class Expansion {
public:
    explicit Expansion(const Content& content) : content(content) {}

    /// A file sees only the parameters that its root declares, with the values given or its own defaults. A template
    /// that is built on another `offers` it its own parameters, and passes on those that it does not know.
    XmlNode File(const std::string& file, Variables given, const Variables& offers = {}) {
        if (std::ranges::find(open, file) != open.end()) throw Error("{} includes itself", file);
        auto known = parsed.find(file);
        // Parsed once per load but expanded anew on each use, since the variables differ. `root`
        // stays valid while nested calls add files, because a std::map does not move its elements.
        if (known == parsed.end()) known = parsed.emplace(file, ParseXml(content.Read(file), file)).first;
        const XmlNode& root = known->second;

        Variables variables;
        for (const auto& [key, fallback] : root.attributes) {
            if (!key.starts_with(parameterPrefix)) continue;
            std::string name = key.substr(parameterPrefix.size());
            // `insert` keeps a value that is already there, so a given argument wins over an
            // offer, and an offer over the default.
            if (auto offer = offers.find(name); offer != offers.end()) given.insert(*offer);
            auto value = given.extract(name);
            // Taking the value out of `given` leaves only the names that the root does not
            // declare. A default may use the parameters declared before it, as those are already
            // in `variables`.
            variables[name] = value ? value.mapped() : Substitute(fallback, variables, root);
        }
        if (!given.empty() && !root.Has("template")) throw Error("{} has no parameter {}", file, given.begin()->first);

        open.push_back(file);
        XmlNode expanded = Element(root, variables, given, variables);
        open.pop_back();
        return expanded;
    }

private:
    Variables Arguments(const XmlNode& node, const Variables& variables) {
        Variables arguments;
        for (const auto& [key, value] : node.attributes)
            if (key.starts_with(parameterPrefix))
                arguments[key.substr(parameterPrefix.size())] = Substitute(value, variables, node);
        return arguments;
    }

    XmlNode Element(const XmlNode& source, const Variables& variables, const Variables& arguments,
                    const Variables& offers = {}) {
        XmlNode node{.name = source.name, .file = source.file, .line = source.line};
        node.text = Substitute(source.text, variables, source);
        for (const auto& [key, value] : source.attributes) {
            if (key == "template") {
                std::string file = fmt::format("templates/{}.xml", Substitute(value, variables, source));
                source.Blame("", [&] { node.base = std::make_shared<XmlNode>(File(file, arguments, offers)); });
            } else if (!key.starts_with(parameterPrefix)) {
                node.attributes.push_back({key, Substitute(value, variables, source)});
            }
        }
        Children(source, variables, node.children);
        return node;
    }

    void Children(const XmlNode& source, const Variables& variables, std::vector<XmlNode>& into) {
        for (const XmlNode& child : source.children) {
            // Counted over the whole load, and again in each round of a Repeat: 1000 rounds around
            // 1000 rounds of one element would make a million, and stop here once 200,000 is
            // passed.
            if (++elements > mostElements) child.Fail("makes the document too large");
            if (child.name == "Include") {
                Include(child, variables, into);
            } else if (child.name == "Repeat") {
                Repeat(child, variables, into);
            } else {
                into.push_back(Element(child, variables, Arguments(child, variables)));
            }
        }
    }

    void Include(const XmlNode& include, const Variables& variables, std::vector<XmlNode>& into) {
        include.Blame("", [&] {
            XmlNode root = File(Substitute(include.Text("file"), variables, include), Arguments(include, variables));
            // A Group is only a wrapper: its children take the place of the Include, and its own
            // attributes are dropped. `root` is a copy, so moving out of it leaves the parsed file
            // as it was.
            if (root.name != "Group") return into.push_back(std::move(root));
            std::ranges::move(root.children, std::back_inserter(into));
        });
    }

    // The attributes advance together: x="1..3" with name="a|b|c" makes three rounds, (1, a), (2,
    // b) and (3, c), not nine. Each round starts from a copy of the outer variables, so a repeated
    // name hides an outer one inside the Repeat only.
    void Repeat(const XmlNode& repeat, const Variables& outer, std::vector<XmlNode>& into) {
        std::vector<Variables> rounds;
        for (const auto& [name, text] : repeat.attributes) {
            repeat.Blame(name, [&] {
                auto values = RepeatValues(Substitute(text, outer, repeat));
                if (rounds.empty()) rounds.resize(values.size(), outer);
                if (values.size() != rounds.size()) throw Error("should have {} values", rounds.size());
                for (size_t i = 0; i < values.size(); ++i) rounds[i][name] = values[i];
            });
        }
        for (const Variables& variables : rounds) Children(repeat, variables, into);
    }

    const Content& content;
    std::map<std::string, XmlNode> parsed;
    std::vector<std::string> open;
    int elements = 0;
};

}  // namespace

std::shared_ptr<const XmlNode> LoadXml(const Content& content, std::string_view file) {
    return std::make_shared<XmlNode>(Expansion(content).File(std::string(file), {}));
}

}  // namespace quillabo
