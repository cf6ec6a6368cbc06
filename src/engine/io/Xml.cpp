/*
 * Converts between XML text and a tree of plain `XmlElement` values, with pugixml doing the
 * parsing and writing. Each direction has one recursive helper that copies an element, then its
 * children.
 */
#include "engine/io/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace {

// Bounds the recursion of `FromNode`, and so its use of the stack. The root is at depth 0.
constexpr int deepestNesting = 256;

XmlElement FromNode(pugi::xml_node node, int depth) {
    if (depth > deepestNesting) {
        throw std::runtime_error("The XML is nested too deeply");
    }
    // Only the first piece of text directly inside is taken: "a<b/>c" gives "a".
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        // Comments and text nodes are children too, but do not become elements.
        if (child.type() == pugi::node_element) {
            element.children.push_back(FromNode(child, depth + 1));
        }
    }
    return element;
}

void AppendTo(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) {
        node.append_attribute(name.c_str()).set_value(value.c_str());
    }
    if (!element.text.empty()) {
        // Set before the children are appended, so the text comes ahead of them.
        node.text().set(element.text.c_str());
    }
    for (const XmlElement& child : element.children) {
        AppendTo(node, child);
    }
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    // Text of white space alone is kept only where it is the sole child: "<a> </a>" has the text "
    // ", while indentation between elements is dropped.
    const pugi::xml_parse_result result =
        parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    return FromNode(parsed.document_element(), 0);
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    AppendTo(document, *this);
    std::ostringstream output;
    document.save(output, "  ", pugi::format_indent | pugi::format_indent_attributes);
    return output.str();
}

// The first match wins. The pointer leads into `attributes` and lasts until that vector changes.
const std::string* XmlElement::FindAttribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) {
            return &value;
        }
    }
    return nullptr;
}

const XmlElement* XmlElement::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found != children.end() ? &*found : nullptr;
}
