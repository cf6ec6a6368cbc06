/*
 * Loads templates and scenes, caches their trees, copies them and resolves the references written
 * in their JSON. Require builds a tree on first request and keeps it in the world's state. Reading
 * its fields can resolve a reference to another template, which calls Require again, so loads nest
 * and can form circles. Copies are made asleep, placed and only then woken.
 */
#include "engine/world/Templates.h"

#include <algorithm>
#include <map>

#include "engine/assets/Asset.h"
#include "engine/base/Log.h"
#include "engine/base/WorldState.h"
#include "engine/types/TypeInfo.h"
#include "engine/world/SceneTable.h"
#include "engine/world/TemplateBuilder.h"

namespace {

struct TemplateCache {
    std::map<std::string, Ref<SceneObject>> byKey;
    /// Those made since the outermost load began. They may refer to each other, so they stand or fall together.
    std::vector<Ref<SceneObject>> unconfirmed;
};

// Keeps searching below a match, so that FindObject can see when a name is ambiguous.
void CollectNamed(const SceneObject& under, std::string_view name, std::vector<SceneObject*>& found) {
    for (SceneObject* child : under.ChildrenView()) {
        if (child->Name() == name) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

/// A path from `start`, or a path from the one descendant that has the path's first name.
SceneObject& FindObject(SceneObject& start, std::string_view path) {
    if (path.empty()) return start;
    if (path == ".." || path.starts_with("../")) {
        if (!start.Parent()) throw std::runtime_error("\"..\" leads out of the template");
        // Drops "../", or just ".." at the end: "../../Gem" becomes "../Gem" one level up, then
        // "Gem" one level higher.
        return FindObject(*start.Parent(), path.substr(std::min<std::size_t>(path.size(), 3)));
    }
    // A direct path wins, so the same name deeper down does not make it ambiguous.
    if (const Ref<SceneObject> direct = start.FindChild(path)) return *direct;

    const std::size_t slash = path.find('/');
    std::vector<SceneObject*> found;
    CollectNamed(start, path.substr(0, slash), found);
    if (slash != path.npos) {
        // Matches without the rest of the path drop out before the count. With two "Arm" objects
        // of which one has a "Hand", "Arm/Hand" is still unique.
        for (SceneObject*& object : found) object = object->FindChild(path.substr(slash + 1)).Get();
        std::erase(found, nullptr);
    }
    if (found.size() == 1) return *found.front();
    throw std::runtime_error(
        fmt::format("{} \"{}\"", found.empty() ? "there is no object" : "several objects match", path));
}

}  // namespace

Ref<SceneObject> Templates::Load(std::string_view name) { return LoadOrLog(templateKind, name); }

bool Templates::Exists(std::string_view name) { return Assets::Exists(templateKind, name); }

Ref<SceneObject> Templates::LoadScene(std::string_view name) { return LoadOrLog(sceneKind, name); }

Ref<SceneObject> Templates::Copy(const SceneObject& original, const Placement& placement) {
    SceneObject& copy = CopyAsleep(original, placement);
    copy.UpdateActivity();
    return copy;
}

Ref<Component> Templates::Copy(const Component& original, const Placement& placement) {
    const std::vector<Component*>& siblings = original.Object().components;
    const auto index = std::ranges::find(siblings, &original) - siblings.begin();
    if (!original.IsAlive()) throw std::logic_error("cannot copy the destroyed " + original.DebugName());
    SceneObject& copy = CopyAsleep(original.Object(), placement);
    // Taken by position, as the copy has its components in the original's order, and before
    // waking, when the copy's list is still untouched.
    const Ref<Component> counterpart = copy.components[index];
    copy.UpdateActivity();
    return counterpart;
}

// A reference is a path with an optional class after a colon. The path starts at the file's root,
// at `self` if it begins with a dot, or at another template's root after "@".
Ref<Tracked> Templates::ResolveReference(std::string_view reference, SceneObject* root, SceneObject* self,
                                         const std::function<bool(Tracked&)>& accepts, const std::type_info& wanted) {
    const std::size_t colon = reference.find(':');
    std::string_view path = reference.substr(0, colon);
    SceneObject* start = root;
    if (path.starts_with('@')) {
        // "@Gem/Arm" loads "Gem" and leaves "/Arm". For "@Gem" the missing slash is clipped to the
        // path's length, which leaves an empty path and so the template's root.
        const std::size_t slash = std::min(path.find('/'), path.size());
        start = Require(templateKind, path.substr(1, slash - 1)).Get();
        path.remove_prefix(slash);
    } else if (path.starts_with('.')) {
        start = self;
        // "./Arm" becomes "/Arm" and "." becomes empty, meaning `self`; ".." is left for
        // FindObject to climb.
        if (!path.starts_with("..")) path.remove_prefix(1);
    }
    if (path.starts_with('/')) path.remove_prefix(1);
    SceneObject& object = FindObject(*start, path);

    const TypeInfo* named = colon == reference.npos ? nullptr : TypeInfo::Find(reference.substr(colon + 1));
    if (colon != reference.npos && !named) throw std::runtime_error(fmt::format("\"{}\" names no class", reference));
    // Without a class the object itself is tried before its components; with one, only components
    // can answer.
    if (!named && accepts(object)) return object;
    for (Component* component : object.components) {
        if ((!named || component->Type().IsA(*named)) && accepts(*component)) return component;
    }
    throw std::runtime_error(fmt::format("\"{}\" has no fitting {}", reference, NameOfType(wanted)));
}

Ref<SceneObject> Templates::Require(std::string_view kind, std::string_view name) {
    TemplateCache& cache = WorldState<TemplateCache>();
    // The kind is part of the key, so a scene and a template may share a name. Nested loads may
    // add entries without moving this one.
    Ref<SceneObject>& cached = cache.byKey[fmt::format("{}.{}", name, kind)];
    // In a circle of references this can be a tree that is still being built.
    if (cached) return cached;

    // Cached before its fields are read, so that templates can refer to each other in a circle.
    const bool isOutermost = cache.unconfirmed.empty();
    cached = new SceneObject(std::string(name), nullptr, SceneObject::templateSceneId);
    cache.unconfirmed.push_back(cached);
    try {
        TemplateBuilder().Build(*cached, kind, name);
    } catch (...) {
        // Empties the entry first, so that a later request tries the load again.
        std::exchange(cached, nullptr)->TearDown();
        if (isOutermost) {
            // Trees that finished inside this load go too, as they may refer to the one that
            // failed. If "Gem" loads "Ring" and then fails, "Ring" is torn down with it.
            for (const Ref<SceneObject>& root : std::exchange(cache.unconfirmed, {})) root->TearDown();
        }
        throw;
    }
    if (isOutermost) cache.unconfirmed.clear();
    return cached;
}

Ref<SceneObject> Templates::LoadOrLog(std::string_view kind, std::string_view name) {
    try {
        // Nested loads go through Require and throw, so a failure deep inside is logged just once,
        // here.
        return Require(kind, name);
    } catch (const std::exception& error) {
        Log::Error("[Templates] {}", error.what());
        return nullptr;
    }
}

SceneObject& Templates::CopyAsleep(const SceneObject& original, const Placement& placement) {
    if (!original.IsAlive()) throw std::logic_error("cannot copy the destroyed " + original.Path());
    SceneObject& copy =
        original.CopyTree(placement.parent.Get(), WorldState<SceneTable>().SceneUnder(placement.parent));
    copy.name += "(Clone)";
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.rotation) copy.SetRotation(*placement.rotation);
    return copy;
}

Ref<SceneObject> Instantiate(std::string_view templateName, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> original = Templates::Load(templateName);
    return original ? Instantiate(original, parent) : nullptr;
}
