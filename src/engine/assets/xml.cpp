/*
 * Parses XML with pugixml and copies it into a tree of nodes that know their file and line, then
 * serves their attributes as typed values. Converter builds the tree in document order, which lets
 * it count lines in a single sweep. Blame and Message put a node's place in front of a problem, so
 * that code reading a node can throw plain errors.
 */
#include "engine/assets/xml.h"

#include <pugixml.hpp>

namespace quillabo {
namespace {

constexpr int deepestNesting = 100;

class Converter {
public:
    // The bytes are only viewed and must outlive the converter. The file name is one shared
    // string, which the nodes keep alive.
    Converter(std::string_view bytes, std::string_view name)
        : bytes(bytes), file(std::make_shared<std::string>(name)) {}

    /// Offsets must be asked for in rising order.
    int LineAt(ptrdiff_t offset) {
        for (; counted < std::min(offset, std::ssize(bytes)); ++counted) line += bytes[counted] == '\n';
        return line;
    }

    XmlNode Convert(pugi::xml_node element, int depth) {
        // The element's line is asked for before its children are converted, which keeps the
        // offsets rising.
        XmlNode node{.name = element.name(), .file = file, .line = LineAt(element.offset_debug())};
        // Bounds the recursion. The root has depth 0, so an element at depth 100 still passes and
        // one at 101 fails.
        if (depth > deepestNesting) node.Fail("is nested too deeply");
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (node.Has(attribute.name())) node.Fail("has {} twice", attribute.name());
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                node.children.push_back(Convert(child, depth + 1));
            } else {
                // Pieces of text on either side of a child element are joined: "one", a child and
                // "two" give "onetwo".
                node.text += child.value();
            }
        }
        return node;
    }

private:
    std::string_view bytes;
    std::shared_ptr<const std::string> file;
    // Where LineAt stopped counting. It goes on from here, so no byte is counted twice.
    ptrdiff_t counted = 0;
    int line = 1;
};

}  // namespace

XmlNode ParseXml(std::string_view bytes, std::string_view file) {
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
    Converter converter(bytes, file);
    // No element has been converted yet, so the converter can still count from the start to the
    // error's offset.
    if (!result) throw XmlError("{}:{}: {}", file, converter.LineAt(result.offset), result.description());
    return converter.Convert(document.document_element(), 0);
}

const std::string* XmlNode::Attribute(std::string_view key) const {
    auto found = std::ranges::find(attributes, key, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::string XmlNode::Text(std::string_view key, std::optional<std::string_view> fallback) const {
    // The plus turns the lambda into a plain function pointer.
    return std::string(Get(key, +[](std::string_view value) { return value; }, fallback));
}

bool XmlNode::Bool(std::string_view key, std::optional<bool> fallback) const {
    return Get(key, ParseBool, fallback);
}

int XmlNode::Int(std::string_view key, std::optional<int> fallback) const {
    return Get(key, ParseInt, fallback);
}

float XmlNode::Float(std::string_view key, std::optional<float> fallback) const {
    return Get(key, ParseFloat, fallback);
}

void XmlNode::Allow(std::initializer_list<std::string_view> keys) const {
    for (const XmlAttribute& attribute : attributes)
        if (std::ranges::find(keys, attribute.name) == keys.end()) Fail("has no attribute {}", attribute.name);
}

void XmlNode::Blame(std::string_view attribute, FunctionRef<void()> code) const {
    try {
        code();
    } catch (const XmlError&) {
        // Such an error already names its file and line, and passes unchanged through nested calls
        // of Blame. This handler must stay ahead of the general one, which would add a second
        // place.
        throw;
    } catch (const std::exception& error) {
        // An empty attribute name lays the problem on the element as a whole.
        attribute.empty() ? Fail("{}", error.what()) : Fail("{}: {}", attribute, error.what());
    }
}

std::string XmlNode::Message(std::string_view problem) const {
    return fmt::format("{}:{}: <{}> {}", file ? *file : "", line, name, problem);
}

void XmlNode::Throw(std::string_view problem) const {
    // The message goes in as an argument, not as the format, because it may quote text with
    // braces.
    throw XmlError("{}", Message(problem));
}

}  // namespace quillabo
