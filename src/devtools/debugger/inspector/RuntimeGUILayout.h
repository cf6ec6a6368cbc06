#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

/// The field editors: each draws one row and gives the value back, edited or not. Without a label, the row keeps
/// the label's room empty.
namespace RuntimeGUILayout {
/// What a caller asks of a row: a width for its fields, or none.
struct GUILayoutOption {
    float width = 0;
};

/// The room that a row keeps for its label, unless the caller asks for another.
inline constexpr float labelWidth = 100;

/// A row's frame, for a caller that draws its own field between the two.
void BeginRow(std::string_view label, float minLabelWidth, GUILayoutOption options);
void EndRow();

float FloatField_Internal(std::string_view label, float value, float minLabelWidth, GUILayoutOption options);
double DoubleField_Internal(std::string_view label, double value, float minLabelWidth, GUILayoutOption options);
int IntField_Internal(std::string_view label, int value, float minLabelWidth, GUILayoutOption options);
long long LongField_Internal(std::string_view label, long long value, float minLabelWidth, GUILayoutOption options);
std::string StringField_Internal(std::string_view label, const std::string& value, float minLabelWidth,
                                 GUILayoutOption options);

float FloatField(const std::string& label, float value, GUILayoutOption options = {});
float FloatField(float value, GUILayoutOption options = {});
double DoubleField(const std::string& label, double value, GUILayoutOption options = {});
double DoubleField(double value, GUILayoutOption options = {});
int IntField(const std::string& label, int value, GUILayoutOption options = {});
int IntField(int value, GUILayoutOption options = {});
long long LongField(const std::string& label, long long value, GUILayoutOption options = {});
long long LongField(long long value, GUILayoutOption options = {});
std::string StringField(const std::string& label, const std::string& value, GUILayoutOption options = {});
std::string StringField(const std::string& value, GUILayoutOption options = {});
bool BoolField(const std::string& label, bool value, GUILayoutOption options = {});
bool BoolField(bool value, GUILayoutOption options = {});
/// Shown, not edited: "Enum:" and the member's name.
void EnumField(const std::string& label, const std::string& memberName, GUILayoutOption options = {});
void EnumField(const std::string& memberName, GUILayoutOption options = {});
Vec2 Vector2Field(const std::string& name, Vec2 value, GUILayoutOption options = {});
Vec2 Vector2Field(Vec2 value, GUILayoutOption options = {});
Vec3 Vector3Field(const std::string& name, Vec3 value, GUILayoutOption options = {});
Vec3 Vector3Field(Vec3 value, GUILayoutOption options = {});
/// The sub-fields read w, x, y, z.
Vec4 Vector4Field(const std::string& name, Vec4 value, GUILayoutOption options = {});
Vec4 Vector4Field(Vec4 value, GUILayoutOption options = {});
/// The number a text field holds, or the old value when it does not parse.
template <class T>
T ParseOr(const std::string& text, T old);
}  // namespace RuntimeGUILayout

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
