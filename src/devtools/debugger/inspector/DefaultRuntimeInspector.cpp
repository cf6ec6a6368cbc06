/*
 * Shows the described fields of one component and writes the user's edits straight into the
 * component's memory. Init records the field names, and OnInspectorGUI looks each one up again at
 * every draw, picks an editor by the field's type and stores what it returns. The target has to be
 * set before Init, which otherwise leaves the list empty.
 */
#include "devtools/debugger/inspector/DefaultRuntimeInspector.h"

#include <imgui.h>

#include "devtools/debugger/inspector/RuntimeGUILayout.h"
#include "engine/Engine.h"
#include "engine/types/Codec.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

namespace {

using RuntimeGUILayout::GUILayoutOption;

template <class T>
bool Is(const FieldAddress& field) {
    return field.type == &valueTypeOf<T>;
}

// T must be the field's real type, established with Is beforehand, as the address is cast
// unchecked. The component is written only when the editor returns a different value.
template <class T>
void Edit(const FieldAddress& field, T (*editor)(const std::string&, T, GUILayoutOption)) {
    T& value = *static_cast<T*>(field.address);
    const T edited = editor(std::string(field.name), value, {});
    if (edited != value) value = edited;
}

}  // namespace

void DefaultRuntimeInspector::Init() {
    _fields.clear();
    if (!target.component) return;
    Component& component = *target.component;
    // dynamic_cast to void* gives the start of the most derived object, wherever the Component
    // base lies in it.
    for (const FieldAddress& field : component.Type().Fields(dynamic_cast<void*>(&component)))
        _fields.emplace_back(field.name);
}

void DefaultRuntimeInspector::OnInspectorGUI() {
    if (!target.component) return;
    Component& component = *target.component;
    for (const std::string& name : _fields) {
        const FieldAddress field = component.FindField(name);
        // A name that no longer resolves to a field is skipped.
        if (!field) continue;
        if (Is<Vec2>(field)) {
            Edit<Vec2>(field, &RuntimeGUILayout::Vector2Field);
        } else if (Is<Vec3>(field)) {
            Edit<Vec3>(field, &RuntimeGUILayout::Vector3Field);
        } else if (Is<Vec4>(field)) {
            Edit<Vec4>(field, &RuntimeGUILayout::Vector4Field);
        } else if (Is<float>(field)) {
            Edit<float>(field, &RuntimeGUILayout::FloatField);
        } else if (Is<double>(field)) {
            Edit<double>(field, &RuntimeGUILayout::DoubleField);
        } else if (Is<int>(field)) {
            Edit<int>(field, &RuntimeGUILayout::IntField);
        } else if (Is<std::int64_t>(field)) {
            // Handled without Edit because LongField works on long long, and std::int64_t is plain
            // long on some platforms, where the function types would differ.
            auto& value = *static_cast<std::int64_t*>(field.address);
            value = RuntimeGUILayout::LongField(name, value);
        } else if (Is<std::string>(field)) {
            std::string& value = *static_cast<std::string*>(field.address);
            if (std::string edited = RuntimeGUILayout::StringField(name, value); edited != value) value = edited;
        } else if (Is<bool>(field)) {
            bool& value = *static_cast<bool*>(field.address);
            value = RuntimeGUILayout::BoolField(name, value);
        } else {
            // Named enumerations write their member's name; anything else is shown as its text, read-only.
            const Json written = field.type->write(field.address);
            // A string such as "Left" is taken for a member name and shown as Enum:Left; an empty
            // text or one with a space goes to the plain row below.
            if (written.IsString() && !written.AsString().empty() && !Strings::Contains(written.AsString(), " ")) {
                RuntimeGUILayout::EnumField(name, written.AsString());
                continue;
            }
            RuntimeGUILayout::BeginRow(name, RuntimeGUILayout::labelWidth, {});
            const std::string text = written.IsNull()     ? "(null)"
                                     : written.IsString() ? written.AsString()
                                                          : written.Dump();
            // Passed as an argument, not as the format, since the text may contain percent signs.
            ImGui::TextWrapped("%s", text.c_str());
            RuntimeGUILayout::EndRow();
        }
    }
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
