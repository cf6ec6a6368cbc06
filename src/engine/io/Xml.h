#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An XML element with everything inside it.
struct XmlElement {
    /// The root element of a document. Throws `std::runtime_error` when the document is not well formed.
    static XmlElement Parse(std::string_view document);

    /// A document with this root, indented, each attribute on a line of its own.
    std::string ToDocument() const;

    /// Null when there is none of that name.
    const std::string* FindAttribute(std::string_view attributeName) const;
    const XmlElement* FindChild(std::string_view childName) const;

    bool operator==(const XmlElement&) const = default;

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes = {};
    std::string text = {};
    std::vector<XmlElement> children = {};
};
