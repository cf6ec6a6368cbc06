/*
 * Builds an object tree from JSON in two passes. The first walks the file and whatever it extends,
 * base before override, creating objects and components at once but only noting component fields
 * in slots, with pointers into the parsed documents. The second hands layers down the finished
 * tree and decodes the noted fields into the components that are left. Slots, child keys and
 * documents gather in the builder as nested files are applied, so they must outlive the first
 * pass.
 */
#include "engine/world/TemplateBuilder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/types/TypeBuilder.h"
#include "engine/world/Templates.h"

namespace {

/// "Gem#2" is a second "Gem".
std::string_view WithoutOrdinal(std::string_view key) { return key.substr(0, key.find('#')); }

// Tells classes from properties by an ASCII capital alone: "Gem" is taken as a component, "tag" as
// a property.
bool IsComponentKey(std::string_view key) { return !key.empty() && key.front() >= 'A' && key.front() <= 'Z'; }

/// Reads one component's fields, resolving references from where they were written.
class FieldReader : public Reader {
public:
    // The root is that of the file which wrote the field, not always the root of the whole tree,
    // so a base template's paths still start at the object it was applied to.
    FieldReader(std::string file, SceneObject& root, SceneObject& self)
        : Reader(std::move(file)), root(root), self(self) {}

    Ref<Tracked> Resolve(std::string_view reference, Accepts accepts, const std::type_info& wanted) override {
        return Templates::ResolveReference(reference, &root, &self, accepts, wanted);
    }

    // With a target, the method must be on a component that the reference leads to. Without one,
    // the search climbs from the component's own object towards the root, and the nearest object
    // with a match wins.
    BoundMethod ResolveMethod(std::string_view target, std::string_view method) override {
        // The candidate may also be the object itself; the cast then gives null, so a plain path
        // goes on to the object's components.
        const auto hasMethod = [&](Tracked& candidate) {
            const auto* component = dynamic_cast<Component*>(&candidate);
            return component && component->Type().FindMethod(method);
        };
        const auto bind = [&](Component& found) { return BoundMethod{&found, found.Type().FindMethod(method)}; };
        if (!target.empty()) {
            return bind(
                *Templates::ResolveReference(target, &root, &self, hasMethod, typeid(Component)).As<Component>());
        }
        for (SceneObject* object = &self; object; object = object->Parent().Get()) {
            for (Component* component : object->ComponentsView()) {
                if (hasMethod(*component)) return bind(*component);
            }
        }
        Fail(fmt::format("no component here or above has the method {}", method));
    }

private:
    SceneObject& root;
    SceneObject& self;
};

}  // namespace

void TemplateBuilder::Build(SceneObject& root, std::string_view kind, std::string_view name) {
    ApplyFile(root, kind, name);
    // Has to wait for the whole tree, because a later override can still add children or give an
    // object its own layer.
    InheritLayers(root);
    for (const Slot& slot : slots) {
        if (slot.component) ReadFields(slot);
    }
}

void TemplateBuilder::ApplyFile(SceneObject& object, std::string_view kind, std::string_view name) {
    const std::optional<AssetSource> source = Assets::Read(kind, name);
    if (!source) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
    // Only files still being applied are compared, so two siblings may extend the same template,
    // while a template that extends itself through another is refused.
    if (std::ranges::count(filesBeingApplied, source->file))
        throw std::runtime_error(fmt::format("\"{}\" contains itself", name));

    filesBeingApplied.push_back(source->file);
    Reader reader(source->file);
    reader.At("", [&] {
        // A deque keeps its elements in place as it grows. Nested files add documents while this
        // one is being walked, and field values point into them until ReadFields.
        const Json& json = documents.emplace_back(Json::Parse(source->bytes));
        // The bool counts as 0 or 1: an empty scene passes with 0 and 0, "children" alone with 1
        // and 1, but "children" plus "tag" gives 2 against 1 and fails.
        if (kind == Templates::sceneKind && json.Size() != json.Contains("children"))
            reader.Fail("a scene has only \"children\"");
        ApplyObject(object, json, {source->file, object, reader});
    });
    filesBeingApplied.pop_back();
}

void TemplateBuilder::ApplyObject(SceneObject& object, const Json& json, const Scope& scope) {
    if (const Json* base = json.Find("extends")) {
        // Runs before the other members wherever "extends" stands in the JSON, so that this file's
        // values land on top of the base's.
        scope.reader.At("extends", [&] { ApplyFile(object, Templates::templateKind, base->AsString()); });
    }
    for (const Json::Member& member : json.Members()) {
        scope.reader.At(member.key, [&] {
            if (IsComponentKey(member.key)) {
                ApplyComponent(object, member.key, member.value, scope);
            } else if (member.key != "extends") {
                ApplyProperty(object, member.key, member.value, scope);
            }
        });
    }
}

void TemplateBuilder::ApplyProperty(SceneObject& object, const std::string& key, const Json& value,
                                    const Scope& scope) {
    const auto read = [&]<class T>(T current) {
        Codec<T>::Read(current, value, scope.reader);
        return current;
    };
    if (key == "active") {
        object.isActiveSelf = value.AsBool();
    } else if (key == "tag") {
        object.tag = value.AsString();
    } else if (key == "layer") {
        object.layer = Layers::FromJson(value);
        // Noted so that InheritLayers does not overwrite it with the parent's layer.
        withOwnLayer.emplace_back(object);
    } else if (key == "position") {
        object.SetLocalPosition(read(object.LocalPosition()));
    } else if (key == "rotation") {
        object.SetLocalRotation(read(object.LocalRotation()));
    } else if (key == "scale") {
        object.SetLocalScale(read(object.LocalScale()));
    } else if (key == "siblingIndex") {
        object.SetSiblingIndex(value.AsInt());
    } else if (key == "children") {
        for (const Json::Member& child : value.Members()) {
            scope.reader.At(child.key, [&] { ApplyChild(object, child.key, child.value, scope); });
        }
    } else {
        scope.reader.Fail("an object has no such property");
    }
}

void TemplateBuilder::ApplyChild(SceneObject& parent, std::string_view key, const Json& json, const Scope& scope) {
    const std::size_t slash = key.find('/');
    const std::string_view first = key.substr(0, slash);
    // Children are found by the key as written, ordinal included, since "Gem" and "Gem#2" are both
    // named "Gem". The reference stays valid while nested calls add entries, because a map does
    // not move them.
    Ref<SceneObject>& child = childrenByKey[{parent, std::string(first)}];
    // Only a plain key with a value may create a child; a path such as "Arm/Hand" and a null both
    // need "Arm" to have been made earlier.
    if (!child && (slash != key.npos || json.IsNull()))
        scope.reader.Fail(fmt::format("there is no child \"{}\"", first));

    if (slash != key.npos) {
        ApplyChild(*child, key.substr(slash + 1), json, scope);
    } else if (json.IsNull()) {
        child->TearDown();
    } else {
        if (!child) child = new SceneObject(std::string(WithoutOrdinal(key)), &parent, SceneObject::templateSceneId);
        ApplyObject(*child, json, scope);
    }
}

void TemplateBuilder::ApplyComponent(SceneObject& object, const std::string& key, const Json& json,
                                     const Scope& scope) {
    const TypeInfo* type = TypeInfo::Find(WithoutOrdinal(key));
    if (!type) scope.reader.Fail("there is no such component class");

    const Json* replaced = json.Find("replaces");
    Slot* slot = FindSlot(object, replaced ? replaced->AsString() : key);
    if (!slot && (replaced || json.IsNull())) scope.reader.Fail("there is no such component to take away");
    // The slot stays behind with its component removed; Build and FindSlot both test for that.
    if (json.IsNull()) return slot->component->RemoveComponentNow();
    if (replaced) Replace(*slot, key, *type);
    if (!slot) slot = &slots.emplace_back(Slot{object.Attach(*type), key});

    for (const Json::Member& member : json.Members()) {
        if (member.key == "replaces") continue;
        // The last file to write a field wins. Its value carries its own file, place and root, so
        // that errors and references follow whoever wrote it.
        std::erase_if(slot->values, [&](const FieldValue& earlier) { return earlier.field == member.key; });
        slot->values.push_back({member.key, &member.value, scope.file, scope.reader.Place(), &scope.root});
    }
}

TemplateBuilder::Slot* TemplateBuilder::FindSlot(const SceneObject& object, std::string_view key) {
    const auto slot = std::ranges::find_if(slots, [&](const Slot& candidate) {
        return candidate.key == key && candidate.component && &candidate.component->Object() == &object;
    });
    return slot == slots.end() ? nullptr : &*slot;
}

// The slot keeps its recorded values, so fields set for the old component are read into the new
// one, and ReadFields fails on any that the new class lacks.
void TemplateBuilder::Replace(Slot& slot, const std::string& key, const TypeInfo& type) {
    SceneObject& object = slot.component->Object();
    Component& replacement = object.Attach(type);
    // Keeps component order: replacing Old in [Old, Other] goes through [Old, Other, New] and
    // [New, Other, Old] to [New, Other]. Reference lookup takes the first fitting component, so
    // order matters.
    std::iter_swap(std::ranges::find(object.components, slot.component.Get()), object.components.end() - 1);
    slot.component->RemoveComponentNow();
    slot.component = replacement;
    slot.key = key;
}

// Sets a child's layer before descending, so a layer flows down until an object with its own
// starts a new run.
void TemplateBuilder::InheritLayers(SceneObject& object) {
    for (SceneObject* child : object.ChildrenView()) {
        if (std::ranges::count(withOwnLayer, Ref(child)) == 0) child->layer = object.layer;
        InheritLayers(*child);
    }
}

void TemplateBuilder::ReadFields(const Slot& slot) {
    for (const FieldValue& entry : slot.values) {
        // Made anew for each value, since one component's values can come from several files with
        // different roots.
        FieldReader reader(entry.file, *entry.root, slot.component->Object());
        reader.At(entry.place + '/' + entry.field, [&] {
            const FieldAddress field = slot.component->FindField(entry.field);
            if (!field) reader.Fail(slot.component->Type().Name() + " has no such field");
            field.type->read(field.address, *entry.value, reader);
        });
    }
}
