/*
 * Keeps the tree of objects and moves activity, scene ids, copies and destruction through it. Each
 * object stands in exactly the list that Siblings picks for it, and its whole tree shares one
 * scene id. `isActive` is derived from the object's own flag and its parent's state, and is worked
 * out for a whole subtree before a component hears of it. Hooks may change the tree, so the walks
 * that call them go over snapshots of Refs and test again what an earlier hook may have destroyed.
 */
#include "engine/world/SceneObject.h"

#include <algorithm>

#include "engine/base/Graveyard.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/WorldState.h"
#include "engine/types/TypeInfo.h"
#include "engine/world/Component.h"
#include "engine/world/SceneTable.h"
#include "engine/world/Timers.h"

namespace {

/// Depth first over the active objects, until `visit` answers true.
template <class F>
bool VisitActive(const std::vector<SceneObject*>& objects, const F& visit) {
    // An inactive object cuts off its whole subtree, as nothing below it can be active.
    return std::ranges::any_of(objects, [&](SceneObject* object) {
        return object->IsActive() && (visit(*object) || VisitActive(object->ChildrenView(), visit));
    });
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parentObject, int sceneId)
    : name(std::move(name)), sceneId(sceneId) {
    // Set before Siblings is asked, which chooses the list by the parent.
    parent = parentObject;
    Siblings().push_back(this);
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& object = *new SceneObject(std::move(name), parent.Get(), WorldState<SceneTable>().SceneUnder(parent));
    // The constructor leaves the object inactive; this switches it on if its parent is active or
    // it is a root.
    object.UpdateActivity();
    return object;
}

Ref<SceneObject> SceneObject::Find(std::string_view nameOrPath) {
    // For "a/b/c" the first part "a" may match an active object at any depth, and "b/c" is then
    // looked up below it. Without a slash `substr` yields the whole name.
    const std::size_t slash = nameOrPath.find('/');
    Ref<SceneObject> found;
    VisitActive(WorldState<SceneTable>().roots, [&](SceneObject& object) {
        if (object.name != nameOrPath.substr(0, slash)) return false;
        const Ref<SceneObject> candidate =
            slash == nameOrPath.npos ? Ref(object) : object.FindChild(nameOrPath.substr(slash + 1));
        // FindChild ignores activity, so it is tested here; an inactive match lets the search go
        // on to the next object of the first name.
        if (candidate && candidate->isActive) found = candidate;
        return static_cast<bool>(found);
    });
    return found;
}

std::string SceneObject::Path() const { return parent.Peek() ? parent->Path() + '/' + name : name; }

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active && IsAlive()) UpdateActivity();
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    if (isDying || newParent == parent) return;
    // Peek still gives the pointer of a destroyed object, which tells it apart from null, the wish
    // to become a root.
    if (newParent.Peek() && !newParent) throw std::logic_error(Path() + " cannot be put under a destroyed object");
    // A cycle would leave Root, Path and the walks down the tree without an end.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put under itself");
    if (IsTemplate() || (newParent && newParent->IsTemplate()))
        throw std::logic_error(Path() + ": a template's tree is fixed");

    // Read while the old parent still counts, as the new one changes what the local pose amounts
    // to.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    // `newParent` may be a field that one of the hooks below overwrites.
    const Ref<SceneObject> adopter = newParent.Get();
    // Leaves the old list before `parent` changes, since Siblings would afterwards name the new
    // one.
    std::erase(Siblings(), this);
    parent = adopter;
    Siblings().push_back(this);
    if (parent) MoveToScene(parent->sceneId);
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, WorldScale shows what the ancestors alone contribute. A world
        // scale of 6 under an inherited 2 becomes a local 3. On an axis where the inherited scale
        // is 0 the division has no use, and `mix` picks the old world scale instead.
        SetLocalScale(Vec3(1));
        const Vec3 inherited = WorldScale();
        SetLocalScale(glm::mix(scale / inherited, scale, glm::equal(inherited, Vec3(0))));
    }
    // Comes after the pose is settled, so that components that wake or sleep here find the object
    // in its final place.
    UpdateActivity();
    NotifyHierarchyChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const { return {children.begin(), children.end()}; }

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // If the rest of the path is not below this child, the next child of the same name gets
        // its turn.
        if (Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A child's whole subtree comes before its next sibling, so a deep match under the first child
// wins over the second child itself.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children) {
        if (child->name == descendantName) return child;
        if (Ref<SceneObject> found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    return IsAlive() ? static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (isDying) return;
    std::vector<SceneObject*>& siblings = Siblings();
    // Taken out before the index is clamped, so the index is the final position: in A, B, C,
    // moving A to 2 gives B, C, A, and so does 9.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    NotifyHierarchyChanged();
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    if (isDying) throw std::logic_error(fmt::format("cannot add {} to the destroyed {}", type.Name(), Path()));
    // Attach fills in the type and the object first, because UpdateActivity may run the
    // component's hooks.
    Component& component = Attach(type);
    component.UpdateActivity();
    return component;
}

std::vector<Ref<Component>> SceneObject::Components() const { return {components.begin(), components.end()}; }

std::vector<Ref<Component>> SceneObject::ComponentsInChildren(Search search) const {
    std::vector<Ref<Component>> found;
    CollectComponents(found, search);
    return found;
}

// Activity is tested anew for each component, so a method that switches the object off keeps the
// message from those after it.
bool SceneObject::SendMessage(std::string_view method, const Json& argument) {
    bool received = false;
    for (const Ref<Component>& component : Components())
        received |= isActive && component->CallMethod(method, argument);
    return received;
}

bool SceneObject::BroadcastMessage(std::string_view method, const Json& argument) {
    bool received = SendMessage(method, argument);
    for (const Ref<SceneObject>& child : Children()) received |= child->BroadcastMessage(method, argument);
    return received;
}

void SceneObject::DestroyAfter(float seconds) {
    if (!isDying) WorldState<Timers>().DestroyLater(*this, seconds);
}

void SceneObject::DestroyNow() {
    if (IsTemplate()) {
        Log::Error("[{}] A template cannot be destroyed", Path());
        return;
    }
    TearDown();
}

void SceneObject::KeepAcrossScenes() {
    // The whole tree moves, since scenes are unloaded root by root, by the root's scene id.
    if (!isDying && !IsTemplate()) Root().MoveToScene(keptSceneId);
}

std::string SceneObject::SceneName() const { return WorldState<SceneTable>().NameOf(sceneId); }

Ref<Component> SceneObject::FindOwn(Predicate matches) const {
    for (Component* component : components) {
        if (matches(*component)) return component;
    }
    return nullptr;
}

Ref<Component> SceneObject::FindBelow(Predicate matches, Search search) const {
    if (Ref<Component> own = FindOwn(matches)) return own;
    for (const SceneObject* child : children) {
        // Tests the child's own flag rather than IsActive. The search thus works within a template
        // or below an inactive object too, where IsActive is false throughout.
        if (!child->isActiveSelf && search == Search::ActiveOnly) continue;
        if (Ref<Component> found = child->FindBelow(matches, search)) return found;
    }
    return nullptr;
}

Ref<Component> SceneObject::FindAbove(Predicate matches) const {
    const Ref<Component> own = FindOwn(matches);
    return own || !parent ? own : parent->FindAbove(matches);
}

void SceneObject::CollectComponents(std::vector<Ref<Component>>& found, Search search) const {
    found.insert(found.end(), components.begin(), components.end());
    for (const SceneObject* child : children) {
        if (child->isActiveSelf || search == Search::IncludeInactive) child->CollectComponents(found, search);
    }
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (parent.Peek()) return parent->children;
    return IsTemplate() ? WorldState<SceneTable>().templateRoots : WorldState<SceneTable>().roots;
}

// Only attaches; no hook runs. CopyStructure relies on this, as its components have no field
// values yet.
Component& SceneObject::Attach(const TypeInfo& type) {
    if (!type.CanCreate()) throw std::logic_error(type.Name() + " is abstract");
    Component& component = *components.emplace_back(type.create());
    ++componentChanges;
    component.type = &type;
    component.object = this;
    return component;
}

SceneObject& SceneObject::CopyTree(SceneObject* copyParent, int copySceneId) const {
    // Built apart and hung in afterwards, since the new parent may lie inside the original.
    Remap remap;
    SceneObject& copy = CopyStructure(nullptr, copySceneId, remap);
    CopyFields(copy, remap);
    if (copyParent) {
        // The constructor put the copy last in a root list, so `pop_back` takes off the right one
        // only if no other root was added to that list since.
        copy.Siblings().pop_back();
        copy.parent = copyParent;
        copyParent->children.push_back(&copy);
    }
    return copy;
}

// The first of two passes: it makes all objects and components and records each pair in `remap`.
// Only then can CopyFields redirect a reference to something that comes later in the tree.
SceneObject& SceneObject::CopyStructure(SceneObject* copyParent, int copySceneId, Remap& remap) const {
    SceneObject& copy = *new SceneObject(name, copyParent, copySceneId);
    remap.Add(*this, copy);
    copy.tag = tag;
    copy.layer = layer;
    copy.isActiveSelf = isActiveSelf;
    copy.SetLocalPosition(LocalPosition());
    copy.SetLocalRotation(LocalRotation());
    copy.SetLocalScale(LocalScale());
    copy.components.reserve(components.size());
    for (const Component* component : components) remap.Add(*component, copy.Attach(component->Type()));
    copy.children.reserve(children.size());
    for (const SceneObject* child : children) child->CopyStructure(&copy, copySceneId, remap);
    return copy;
}

// Pairs components and children by index, so both trees must still have the same shape and order
// that CopyStructure gave them.
void SceneObject::CopyFields(SceneObject& copy, const Remap& remap) const {
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->Type().Copy(copy.components[i]->Address(), components[i]->Address(), remap);
        copy.components[i]->enabled = components[i]->enabled;
    }
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->CopyFields(*copy.children[i], remap);
}

void SceneObject::MoveToScene(int newSceneId) {
    // An equal id ends the walk, which is right only because everything below an object shares its
    // scene id.
    if (std::exchange(sceneId, newSceneId) == newSceneId) return;
    for (SceneObject* child : children) child->MoveToScene(newSceneId);
}

void SceneObject::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
    const bool active = isActiveSelf && !IsTemplate() && (!parent || parent->isActive);
    // If this flag stays as it was, nothing below can change through it, so the walk stops.
    // Otherwise the parent's components are listed before its children's.
    if (std::exchange(isActive, active) == active) return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (SceneObject* child : children) child->UpdateActiveFlags(affected);
}

void SceneObject::UpdateActivity() {
    // All flags first, so that the first component to wake can already find the last.
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(affected);
    UpdateActivity(affected);
}

void SceneObject::UpdateActivity(const std::vector<Ref<Component>>& affected) {
    for (const Ref<Component>& component : affected) {
        if (component) component->UpdateActivity();
    }
}

void SceneObject::NotifyHierarchyChanged() {
    // Components that have not woken hear nothing, and each call is guarded on its own.
    for (const Ref<Component>& component : ComponentsInChildren(Search::IncludeInactive)) {
        if (!component || !component->hasWoken) continue;
        Guarded("OnHierarchyChanged", component.Get(), [&] { component->OnHierarchyChanged(); });
    }
}

void SceneObject::TearDown() {
    // A hook may ask for the same destruction again; the second call returns here. Components go
    // first, then the children, then the object itself.
    if (std::exchange(isDying, true)) return;
    for (const Ref<Component>& component : Components()) component->TearDown();
    // The hooks may add children, or take some away to safety.
    const auto isWhole = [](const SceneObject* child) { return !child->isDying; };
    // Searches from the start each time, since a child's TearDown erases it from this very list
    // and makes iterators stale. Children already dying are left to the call that is at work on
    // them.
    for (auto child = children.begin(); (child = std::ranges::find_if(children, isWhole)) != children.end();) {
        (*child)->TearDown();
    }
    LocalToWorld();  // It stays readable where it last stood.
    isActive = false;
    std::erase(Siblings(), this);
    for (Component* component : std::exchange(components, {})) component->Bury();
    Graveyard::Bury(*this, sceneId);
}
