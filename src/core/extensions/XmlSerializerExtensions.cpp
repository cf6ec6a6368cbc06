/*
 * Turns a Json value into a tree of XML elements and back, with the element's name telling the
 * kind of value: text, scalar, list or record. ToElement and FromElement mirror each other, so a
 * change to one needs its counterpart in the other. The root is the exception, as it bears the
 * class name instead of a kind.
 */
#include "core/extensions/XmlSerializerExtensions.h"

#include "engine/io/File.h"
#include "engine/io/Xml.h"

namespace XmlSerializerExtensions {
namespace {

XmlElement ToElement(const Json& value) {
    if (value.IsString()) return {.name = "text", .attributes = {{"value", value.AsString()}}};
    if (value.IsArray()) {
        XmlElement list{.name = "list"};
        for (const Json& item : value.Items()) list.children.push_back(ToElement(item));
        return list;
    }
    if (value.IsObject()) {
        XmlElement record{.name = "record"};
        for (const auto& [name, member] : value.Members()) {
            XmlElement& field = record.children.emplace_back(ToElement(member));
            // The name goes in front of the value: a field count holding 3 becomes a scalar with
            // name "count", then value "3".
            field.attributes.insert(field.attributes.begin(), {"name", name});
        }
        return record;
    }
    // Numbers, flags and null keep their JSON spelling, so the number 5 (scalar) stays distinct
    // from the string "5" (text).
    return {.name = "scalar", .attributes = {{"value", value.Dump()}}};
}

const std::string& RequireAttribute(const XmlElement& element, const std::string& name) {
    const std::string* value = element.FindAttribute(name);
    if (!value) throw std::runtime_error("<" + element.name + "> has no " + name);
    return *value;
}

Json FromElement(const XmlElement& element) {
    if (element.name == "text") return RequireAttribute(element, "value");
    if (element.name == "scalar") return Json::Parse(RequireAttribute(element, "value"));
    if (element.name == "list") {
        Json list = Json::Array();
        for (const XmlElement& item : element.children) list.Push(FromElement(item));
        return list;
    }
    // Whatever name is left is read as a record, which is how a renamed root gets through.
    Json record = Json::Object();
    for (const XmlElement& field : element.children) record.Set(RequireAttribute(field, "name"), FromElement(field));
    return record;
}

}  // namespace

void WriteDocument(const std::filesystem::path& filePath, const std::string& rootName, const Json& record) {
    XmlElement root = ToElement(record);
    root.name = rootName;
    File::Replace(filePath, root.ToDocument());
}

std::optional<Json> ReadDocument(const std::filesystem::path& filePath, const std::string& rootName) {
    const XmlElement root = XmlElement::Parse(File::Read(filePath));
    return root.name == rootName ? std::optional(FromElement(root)) : std::nullopt;
}

}  // namespace XmlSerializerExtensions
