#include "devtools/debugger/inspector/RuntimeInspector.h"

#include <imgui.h>

#include "devtools/debugger/ModuleManager.h"
#include "engine/Engine.h"
#include "engine/types/Codec.h"

namespace Quarvel::Vantle::Debugger::Modules::Inspector {

namespace {

const ModuleDeclaration inspectorDeclaration("Quarvel.Vantle.Debugger.Modules.Inspector.RuntimeInspector",
                                             [] { return std::make_unique<RuntimeInspector>(); });

std::vector<const CustomRuntimeInspectorAttribute*>& Declared() {
    static std::vector<const CustomRuntimeInspectorAttribute*> list;
    return list;
}

const CustomRuntimeInspectorAttribute transformInspector("Transform", true,
                                                         [] { return std::make_unique<RuntimeTransformInspector>(); });

/// The class's own name and then those of its bases, nearest first.
std::vector<std::string> Lineage(const std::string& type) {
    std::vector<std::string> names;
    for (const TypeInfo* info = TypeInfo::Find(type); info; info = info->Base()) names.push_back(info->Name());
    if (names.empty()) names.push_back(type);
    return names;
}

constexpr float labelWidth = 100;
using RuntimeGUILayout::GUILayoutOption;

/// The row's start: 5 pixels, then the label at least that wide (or an empty space of that width), then the field
/// in the room left but 5 pixels, or in the width the caller asked.
void BeginRow(std::string_view label, float minLabelWidth, GUILayoutOption options) {
    ImGui::PushID(label.data(), label.data() + label.size());
    ImGui::Dummy({5, 0});
    ImGui::SameLine(0, 0);
    const float start = ImGui::GetCursorPosX();
    if (!label.empty()) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(label.data(), label.data() + label.size());
        ImGui::SameLine(0, 0);
    }
    const float labelEnd = std::max(start + minLabelWidth, ImGui::GetCursorPosX() + 8);
    const float fieldWidth = options.width > 0 ? options.width : std::max(40.0f, ImGui::GetContentRegionAvail().x - 5);
    ImGui::SameLine(labelEnd);
    ImGui::SetNextItemWidth(fieldWidth);
}

void EndRow() { ImGui::PopID(); }

template <class T>
T NumberRow(std::string_view label, T value, float minLabelWidth, GUILayoutOption options) {
    BeginRow(label, minLabelWidth, options);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s", fmt::format("{}", value).c_str());
    if (ImGui::InputText("##value", buffer, sizeof buffer)) value = RuntimeGUILayout::ParseOr<T>(buffer, value);
    EndRow();
    return value;
}

template <int N>
glm::vec<N, float> VectorField(std::string_view name, glm::vec<N, float> value, GUILayoutOption options) {
    static constexpr std::string_view xyz[] = {"x:", "y:", "z:"};
    static constexpr std::string_view wxyz[] = {"w:", "x:", "y:", "z:"};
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
        value[component] =
            RuntimeGUILayout::FloatField_Internal(N == 4 ? wxyz[i] : xyz[i], value[component], 15, {each});
        ImGui::PopID();
    }
    ImGui::PopID();
    return value;
}

template <class T>
bool Is(const FieldAddress& field) {
    return field.type == &valueTypeOf<T>;
}

template <class T>
void Edit(const FieldAddress& field, T (*editor)(const std::string&, T, GUILayoutOption)) {
    T& value = *static_cast<T*>(field.address);
    const T edited = editor(std::string(field.name), value, {});
    if (edited != value) value = edited;
}

}  // namespace

template <class T>
T RuntimeGUILayout::ParseOr(const std::string& text, T old) {
    const std::string_view trimmed = Strings::Trim(text);
    T value{};
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    return !trimmed.empty() && error == std::errc() && end == trimmed.data() + trimmed.size() ? value : old;
}
template float RuntimeGUILayout::ParseOr(const std::string&, float);
template double RuntimeGUILayout::ParseOr(const std::string&, double);
template int RuntimeGUILayout::ParseOr(const std::string&, int);
template long long RuntimeGUILayout::ParseOr(const std::string&, long long);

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
    ImGui::Checkbox("##value", &value);
    EndRow();
    return value;
}
bool RuntimeGUILayout::BoolField(bool value, GUILayoutOption options) {
    return BoolField(std::string(), value, options);
}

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
Vec4 RuntimeGUILayout::Vector4Field(const std::string& name, Vec4 value, GUILayoutOption options) {
    return VectorField<4>(name, value, options);
}
Vec4 RuntimeGUILayout::Vector4Field(Vec4 value, GUILayoutOption options) { return VectorField<4>({}, value, options); }

CustomRuntimeInspectorAttribute::CustomRuntimeInspectorAttribute(
    std::string inspectedType, bool inherited, std::function<std::unique_ptr<CustomRuntimeInspectorBase>()> create)
    : inspectedType(std::move(inspectedType)), inherited(inherited), create(std::move(create)) {
    Declared().push_back(this);
}

void RuntimeInspector::OnLoad() {
    _customInspectors.clear();
    for (const CustomRuntimeInspectorAttribute* declared : Declared()) {
        if (std::ranges::find(_customInspectors, declared->inspectedType, &CustomInspectorInfo::inspectedType) !=
            _customInspectors.end())
            continue;
        _customInspectors.push_back({declared->inspectedType, declared->inherited, declared->create});
    }
}

std::unique_ptr<CustomRuntimeInspectorBase> RuntimeInspector::GetInspectorForType(const std::string& type,
                                                                                  bool entryPoint) {
    const std::vector<std::string> lineage = Lineage(type);
    for (const CustomInspectorInfo& info : _customInspectors) {
        const auto found = std::ranges::find(lineage, info.inspectedType);
        if (found == lineage.begin() || (found != lineage.end() && info.inherited)) return info.inspectorType();
    }
    return entryPoint ? std::make_unique<DefaultRuntimeInspector>() : nullptr;
}

void DefaultRuntimeInspector::Init() {
    _fields.clear();
    if (!target.component) return;
    Component& component = *target.component;
    for (const FieldAddress& field : component.Type().Fields(dynamic_cast<void*>(&component)))
        _fields.emplace_back(field.name);
}

void DefaultRuntimeInspector::OnInspectorGUI() {
    if (!target.component) return;
    Component& component = *target.component;
    for (const std::string& name : _fields) {
        const FieldAddress field = component.FindField(name);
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
            if (written.IsString() && !written.AsString().empty() && !Strings::Contains(written.AsString(), " ")) {
                RuntimeGUILayout::EnumField(name, written.AsString());
                continue;
            }
            BeginRow(name, labelWidth, {});
            const std::string text = written.IsNull()     ? "(null)"
                                     : written.IsString() ? written.AsString()
                                                          : written.Dump();
            ImGui::TextWrapped("%s", text.c_str());
            EndRow();
        }
    }
}

void RuntimeTransformInspector::OnInspectorGUI() {
    if (!target.transformOf) return;
    SceneObject& object = *target.transformOf;
    const Vec3 position = RuntimeGUILayout::Vector3Field("Position", object.LocalPosition(), {60});
    const Vec3 rotation = RuntimeGUILayout::Vector3Field("Rotation", object.LocalEulerAngles(), {60});
    const Vec3 scale = RuntimeGUILayout::Vector3Field("Scale", object.LocalScale(), {60});
    if (position != object.LocalPosition()) object.SetLocalPosition(position);
    if (rotation != object.LocalEulerAngles()) object.SetLocalEulerAngles(rotation);
    if (scale != object.LocalScale()) object.SetLocalScale(scale);
}

InspectableElement::InspectableElement(const Ref<SceneObject>& object) : _object(object) { GetObjectInspectors(); }

namespace {
RuntimeInspector* Registry() { return ModuleManager::GetModule<RuntimeInspector>(); }
}  // namespace

void InspectableElement::GetObjectInspectors() {
    if (!_object) return;
    if (!_transformInspector) {
        RuntimeInspector* registry = Registry();
        _transformInspector =
            registry ? registry->GetInspectorForType("Transform") : std::make_unique<DefaultRuntimeInspector>();
        _transformInspector->target.transformOf = _object;
        _transformInspector->Init();
    }
    for (const Ref<Component>& component : _object->Components())
        if (!_inspectors.contains(component)) GetComponentInspector(component);
}

void InspectableElement::GetComponentInspector(const Ref<Component>& component) {
    if (_inspectors.contains(component)) {
        Log::Error("The component '{0}' was already registered.", component->DebugName());
        return;
    }
    RuntimeInspector* registry = Registry();
    std::unique_ptr<CustomRuntimeInspectorBase> inspector =
        registry ? registry->GetInspectorForType(component->Type().Name())
                 : std::make_unique<DefaultRuntimeInspector>();
    inspector->target.component = component;
    inspector->Init();
    _inspectors.emplace(component, std::move(inspector));
}

void InspectableElement::CheckForNewComponents() {
    if (!_object) return;
    const std::vector<Ref<Component>> components = _object->Components();
    for (const Ref<Component>& component : components)
        if (!_inspectors.contains(component)) GetComponentInspector(component);
    std::erase_if(_inspectors, [&](const auto& entry) {
        return !entry.first || std::ranges::find(components, entry.first) == components.end();
    });
}

void InspectableElement::DrawObjectInspected(const Rect& windowRect) {
    CheckForNewComponents();
    const auto section = [&](const std::string& title, CustomRuntimeInspectorBase& inspector) {
        ImGui::PushID(&inspector);
        ImGui::Separator();
        const float width = ImGui::CalcTextSize(title.c_str()).x;
        ImGui::SetCursorPosX(std::max(0.0f, (ImGui::GetContentRegionAvail().x - width) / 2));
        ImGui::TextColored({0.45f, 1, 0.45f, 1}, "%s", title.c_str());
        inspector.position = windowRect;
        inspector.OnInspectorGUI();
        ImGui::PopID();
    };
    if (_transformInspector) section("Transform", *_transformInspector);
    for (const Ref<Component>& component : _object->Components()) {
        const auto inspector = _inspectors.find(component);
        if (inspector != _inspectors.end()) section(component->Type().Name(), *inspector->second);
    }
}

}  // namespace Quarvel::Vantle::Debugger::Modules::Inspector
