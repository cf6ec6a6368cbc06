#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/types/Reader.h"
#include "engine/world/Component.h"

/// Turns a template's or scene's JSON, with all that it extends, into a sleeping tree.
/// The whole tree is built before any field is read, so a reference can name whatever the last override left.
class TemplateBuilder {
public:
    /// Throws `ContentError`.
    void Build(SceneObject& root, std::string_view kind, std::string_view name);

private:
    /// The file being applied, and the object that its root became.
    struct Scope {
        const std::string& file;
        SceneObject& root;
        Reader& reader;
    };
    struct FieldValue {
        std::string field;
        const Json* value;
        std::string file;
        std::string place;
        SceneObject* root;
    };
    struct Slot {
        Ref<Component> component;
        std::string key;
        std::vector<FieldValue> values;
    };

    void ApplyFile(SceneObject& object, std::string_view kind, std::string_view name);
    void ApplyObject(SceneObject& object, const Json& json, const Scope& scope);
    void ApplyProperty(SceneObject& object, const std::string& key, const Json& value, const Scope& scope);
    void ApplyChild(SceneObject& parent, std::string_view key, const Json& json, const Scope& scope);
    void ApplyComponent(SceneObject& object, const std::string& key, const Json& json, const Scope& scope);
    Slot* FindSlot(const SceneObject& object, std::string_view key);
    static void Replace(Slot& slot, const std::string& key, const TypeInfo& type);
    void InheritLayers(SceneObject& object);
    static void ReadFields(const Slot& slot);

    std::deque<Json> documents;
    std::vector<std::string> filesBeingApplied;
    std::vector<Slot> slots;
    std::map<std::pair<Ref<SceneObject>, std::string>, Ref<SceneObject>> childrenByKey;
    std::vector<Ref<SceneObject>> withOwnLayer;
};
