/*
 * Builds the labelled edit rows of the inspector on top of Dear ImGui. An editing function takes
 * the current value and returns the value after this frame's input, so the caller stores the
 * result itself; the enumeration fields only display. BeginRow and EndRow enclose a row, the
 * numeric types share NumberRow with ParseOr, and the vector types are made of float rows in
 * VectorField. No value is kept here between calls.
 */
#include "devtools/debugger/inspector/RuntimeGUILayout.h"

#include <imgui.h>

#include "engine/Engine.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

using RuntimeGUILayout::BeginRow;
using RuntimeGUILayout::EndRow;
using RuntimeGUILayout::GUILayoutOption;
using RuntimeGUILayout::labelWidth;

/// The row's start: 5 pixels, then the label at least that wide (or an empty space of that width), then the field
/// in the room left but 5 pixels, or in the width the caller asked.
void RuntimeGUILayout::BeginRow(std::string_view label, float minLabelWidth, GUILayoutOption options) {
    // The input widgets are all called ##value, so the label serves as the ID that tells rows
    // apart. EndRow has to pop it, and two rows with the same label need different outer ID
    // scopes.
    ImGui::PushID(label.data(), label.data() + label.size());
    ImGui::Dummy({5, 0});
    ImGui::SameLine(0, 0);
    const float start = ImGui::GetCursorPosX();
    if (!label.empty()) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(label.data(), label.data() + label.size());
        ImGui::SameLine(0, 0);
    }
    // With the label starting at 20 and a minimum of 100, a text 60 wide puts the field at 120;
    // one 130 wide ends at 150 and pushes it to 158, so a long label is not overdrawn.
    const float labelEnd = std::max(start + minLabelWidth, ImGui::GetCursorPosX() + 8);
    const float fieldWidth = options.width > 0 ? options.width : std::max(40.0f, ImGui::GetContentRegionAvail().x - 5);
    ImGui::SameLine(labelEnd);
    // Applies to the next widget only, so the field must follow BeginRow directly.
    ImGui::SetNextItemWidth(fieldWidth);
}

void RuntimeGUILayout::EndRow() { ImGui::PopID(); }

namespace {

// The text is made anew from the value in every frame. While the box is being edited ImGui keeps
// its own copy, so a half-typed entry such as a lone minus stays visible though the value does not
// change.
template <class T>
T NumberRow(std::string_view label, T value, float minLabelWidth, GUILayoutOption options) {
    BeginRow(label, minLabelWidth, options);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s", fmt::format("{}", value).c_str());
    if (ImGui::InputText("##value", buffer, sizeof buffer)) value = RuntimeGUILayout::ParseOr<T>(buffer, value);
    EndRow();
    return value;
}

// One line of N float rows behind a common name. Without a requested width, 610 pixels of room and
// three components give (610 - 10) / 3 - 30 = 170 for each text.
template <int N>
glm::vec<N, float> VectorField(std::string_view name, glm::vec<N, float> value, GUILayoutOption options) {
    static constexpr std::string_view xyz[] = {"x:", "y:", "z:"};
    static constexpr std::string_view wxyz[] = {"w:", "x:", "y:", "z:"};
    // The name is an outer ID scope: without it the x: row of one vector would share its ID with
    // that of the next.
    ImGui::PushID(name.data(), name.data() + name.size());
    if (!name.empty()) {
        ImGui::Dummy({5, 0});
        ImGui::SameLine(0, 0);
        const float start = ImGui::GetCursorPosX();
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(name.data(), name.data() + name.size());
        ImGui::SameLine(std::max(start + labelWidth, ImGui::GetCursorPosX() + 8));
    }
    // Each sub-field: its letter in 15 pixels, its text at least 100 wide, or what the caller asked.
    const float each =
        options.width > 0 ? options.width : std::max(100.0f, (ImGui::GetContentRegionAvail().x - 10) / N - 30);
    for (int i = 0; i < N; ++i) {
        // The four-component row puts w first, as it is written.
        const int component = N == 4 ? (i + 3) % 4 : i;
        ImGui::PushID(i);
        if (i > 0) ImGui::SameLine(0, 0);
        // With four components the first pass, i = 0, draws w: and edits index (0 + 3) % 4 = 3;
        // the second draws x: and edits index 0.
        value[component] =
            RuntimeGUILayout::FloatField_Internal(N == 4 ? wxyz[i] : xyz[i], value[component], 15, {each});
        ImGui::PopID();
    }
    ImGui::PopID();
    return value;
}

}  // namespace

// Accepts the text only if all of it, once trimmed, is one number that fits T; otherwise old comes
// back. For int, " 12 " gives 12, while an empty text, 99999999999 and "+5" keep the old value.
// std::from_chars also succeeds on the start of "12a", which is why the end position is compared
// as well.
template <class T>
T RuntimeGUILayout::ParseOr(const std::string& text, T old) {
    const std::string_view trimmed = Strings::Trim(text);
    T value{};
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    return !trimmed.empty() && error == std::errc() && end == trimmed.data() + trimmed.size() ? value : old;
}
// The template is defined in this source file, so callers elsewhere can link only against the
// types listed here.
template float RuntimeGUILayout::ParseOr(const std::string&, float);
template double RuntimeGUILayout::ParseOr(const std::string&, double);
template int RuntimeGUILayout::ParseOr(const std::string&, int);
template long long RuntimeGUILayout::ParseOr(const std::string&, long long);

// The label width is a parameter so that VectorField can ask for 15 pixels where the public fields
// pass labelWidth.
float RuntimeGUILayout::FloatField_Internal(std::string_view label, float value, float minLabelWidth,
                                            GUILayoutOption options) {
    return NumberRow(label, value, minLabelWidth, options);
}
double RuntimeGUILayout::DoubleField_Internal(std::string_view label, double value, float minLabelWidth,
                                              GUILayoutOption options) {
    return NumberRow(label, value, minLabelWidth, options);
}
int RuntimeGUILayout::IntField_Internal(std::string_view label, int value, float minLabelWidth,
                                        GUILayoutOption options) {
    return NumberRow(label, value, minLabelWidth, options);
}
long long RuntimeGUILayout::LongField_Internal(std::string_view label, long long value, float minLabelWidth,
                                               GUILayoutOption options) {
    return NumberRow(label, value, minLabelWidth, options);
}
std::string RuntimeGUILayout::StringField_Internal(std::string_view label, const std::string& value,
                                                   float minLabelWidth, GUILayoutOption options) {
    BeginRow(label, minLabelWidth, options);
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%s", value.c_str());
    // Without an edit the caller gets its own string back, not the copy in the buffer.
    std::string result = value;
    if (ImGui::InputText("##value", buffer, sizeof buffer)) result = buffer;
    EndRow();
    return result;
}

float RuntimeGUILayout::FloatField(const std::string& label, float value, GUILayoutOption options) {
    return FloatField_Internal(label, value, labelWidth, options);
}
float RuntimeGUILayout::FloatField(float value, GUILayoutOption options) {
    return FloatField_Internal({}, value, labelWidth, options);
}
double RuntimeGUILayout::DoubleField(const std::string& label, double value, GUILayoutOption options) {
    return DoubleField_Internal(label, value, labelWidth, options);
}
double RuntimeGUILayout::DoubleField(double value, GUILayoutOption options) {
    return DoubleField_Internal({}, value, labelWidth, options);
}
int RuntimeGUILayout::IntField(const std::string& label, int value, GUILayoutOption options) {
    return IntField_Internal(label, value, labelWidth, options);
}
int RuntimeGUILayout::IntField(int value, GUILayoutOption options) {
    return IntField_Internal({}, value, labelWidth, options);
}
long long RuntimeGUILayout::LongField(const std::string& label, long long value, GUILayoutOption options) {
    return LongField_Internal(label, value, labelWidth, options);
}
long long RuntimeGUILayout::LongField(long long value, GUILayoutOption options) {
    return LongField_Internal({}, value, labelWidth, options);
}
std::string RuntimeGUILayout::StringField(const std::string& label, const std::string& value, GUILayoutOption options) {
    return StringField_Internal(label, value, labelWidth, options);
}
std::string RuntimeGUILayout::StringField(const std::string& value, GUILayoutOption options) {
    return StringField_Internal({}, value, labelWidth, options);
}

bool RuntimeGUILayout::BoolField(const std::string& label, bool value, GUILayoutOption options) {
    BeginRow(label, labelWidth, options);
    // Toggles the local copy of the argument, which is then returned.
    ImGui::Checkbox("##value", &value);
    EndRow();
    return value;
}
bool RuntimeGUILayout::BoolField(bool value, GUILayoutOption options) {
    return BoolField(std::string(), value, options);
}

// Takes the member's name as text and returns nothing, so the caller has no edit to store.
void RuntimeGUILayout::EnumField(const std::string& label, const std::string& memberName, GUILayoutOption options) {
    BeginRow(label, labelWidth, options);
    ImGui::TextUnformatted(fmt::format("Enum:{0}", memberName).c_str());
    EndRow();
}
void RuntimeGUILayout::EnumField(const std::string& memberName, GUILayoutOption options) {
    EnumField(std::string(), memberName, options);
}

Vec2 RuntimeGUILayout::Vector2Field(const std::string& name, Vec2 value, GUILayoutOption options) {
    return VectorField<2>(name, value, options);
}
Vec2 RuntimeGUILayout::Vector2Field(Vec2 value, GUILayoutOption options) { return VectorField<2>({}, value, options); }
Vec3 RuntimeGUILayout::Vector3Field(const std::string& name, Vec3 value, GUILayoutOption options) {
    return VectorField<3>(name, value, options);
}
Vec3 RuntimeGUILayout::Vector3Field(Vec3 value, GUILayoutOption options) { return VectorField<3>({}, value, options); }
// Only the order on screen starts with w; the components of the value keep their places.
Vec4 RuntimeGUILayout::Vector4Field(const std::string& name, Vec4 value, GUILayoutOption options) {
    return VectorField<4>(name, value, options);
}
Vec4 RuntimeGUILayout::Vector4Field(Vec4 value, GUILayoutOption options) { return VectorField<4>({}, value, options); }

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
