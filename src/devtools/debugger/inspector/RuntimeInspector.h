#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "devtools/debugger/Module.h"
#include "engine/base/Math.h"
#include "engine/world/Component.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

/// What an inspector shows: a component, or the transform of the object, which is no component here.
struct InspectedTarget {
    Ref<Component> component;
    Ref<SceneObject> transformOf;
};

/// Base of all inspectors: it draws the fields of its target into the inspector window.
class CustomRuntimeInspectorBase {
public:
    virtual ~CustomRuntimeInspectorBase() = default;
    virtual void Init() {}
    virtual void OnInspectorGUI() {}

    InspectedTarget target;
    Rect position;
};

/// The fields that the component's class describes, each with the editor of its type.
class DefaultRuntimeInspector : public CustomRuntimeInspectorBase {
public:
    void Init() override;
    void OnInspectorGUI() override;

private:
    std::vector<std::string> _fields;
};

/// Position, rotation in degrees and scale of the object.
class RuntimeTransformInspector : public CustomRuntimeInspectorBase {
public:
    void OnInspectorGUI() override;
};

/// The class that `inspected` names ("Transform" for the object's transform), and whether it serves derived classes.
struct CustomRuntimeInspectorAttribute {
    CustomRuntimeInspectorAttribute(std::string inspectedType, bool inherited,
                                    std::function<std::unique_ptr<CustomRuntimeInspectorBase>()> create);

    std::string inspectedType;
    bool inherited;
    std::function<std::unique_ptr<CustomRuntimeInspectorBase>()> create;
};

/// The registry of custom inspectors; filled when the module loads.
class RuntimeInspector : public Module {
public:
    struct CustomInspectorInfo {
        std::string inspectedType;
        bool inherited;
        /// Makes a new inspector of the declared class.
        std::function<std::unique_ptr<CustomRuntimeInspectorBase>()> inspectorType;
    };

    void OnLoad() override;
    std::unique_ptr<CustomRuntimeInspectorBase> GetInspectorForType(const std::string& type) {
        return GetInspectorForType(type, true);
    }
    /// `type` is a registered component class, or "Transform".
    std::unique_ptr<CustomRuntimeInspectorBase> GetInspectorForType(const std::string& type, bool entryPoint);

private:
    std::vector<CustomInspectorInfo> _customInspectors;
};

/// One inspected scene object and an inspector for each of its components.
class InspectableElement {
public:
    explicit InspectableElement(const Ref<SceneObject>& object);

    std::string name() const { return _object ? _object->Name() : ""; }
    bool inspectedExists() const { return static_cast<bool>(_object); }
    const Ref<SceneObject>& Object() const { return _object; }
    void GetObjectInspectors();
    void GetComponentInspector(const Ref<Component>& component);
    void CheckForNewComponents();
    void DrawObjectInspected(const Rect& windowRect);
    std::size_t InspectorCount() const { return _inspectors.size(); }

private:
    Ref<SceneObject> _object;
    std::unique_ptr<CustomRuntimeInspectorBase> _transformInspector;
    std::map<Ref<Component>, std::unique_ptr<CustomRuntimeInspectorBase>> _inspectors;
};

/// The field editors: each draws one row and gives the value back, edited or not. Without a label, the row keeps
/// the label's room empty.
namespace RuntimeGUILayout {
/// What a caller asks of a row: a width for its fields, or none.
struct GUILayoutOption {
    float width = 0;
};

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
