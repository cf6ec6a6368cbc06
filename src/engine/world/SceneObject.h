#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/world/Layers.h"
#include "engine/world/Transform.h"

class Component;
class Remap;
class TypeInfo;
template <class T>
TypeInfo& TypeOf();

/// Which pose stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in a scene's tree that carries components. A template is a tree of these that never wakes.
class SceneObject final : public Tracked, public Transform {
public:
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
    /// The first active object of that name, or at the end of that path, anywhere in the loaded scenes.
    static Ref<SceneObject> Find(std::string_view nameOrPath);

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = Clamp(newLayer, 0, Layers::count - 1); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }

    /// Its own flag, whatever its ancestors' are.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// It and all its ancestors are active, in a scene.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    bool IsTemplate() const { return sceneId == templateSceneId; }

    const Ref<SceneObject>& Parent() const { return parent; }
    SceneObject& Root();
    /// Null makes it a root. Throws if the new parent is destroyed or lies below it.
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Empty if there is no such child.
    Ref<SceneObject> Child(int index) const;
    /// A snapshot, so the tree may be changed while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// A child by name, or a descendant by path; active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first descendant of that name at any depth; active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The component wakes before this returns, unless the object is inactive.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(TypeOf<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const TypeInfo& type);
    /// `T` may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        return FindOwn(IsA<T>).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return CastAll<T>(Components());
    }
    /// On the object itself or below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return FindBelow(IsA<T>, search).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return CastAll<T>(ComponentsInChildren(search));
    }
    /// On the object itself or above it, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return FindAbove(IsA<T>).template As<T>();
    }
    std::vector<Ref<Component>> Components() const;
    std::vector<Ref<Component>> ComponentsInChildren(Search search) const;

    /// Calls the described method of that name on each component that has one, and answers whether any had.
    /// An inactive object receives nothing.
    bool SendMessage(std::string_view method, const Json& argument = {});
    /// The same for the object and all below it.
    bool BroadcastMessage(std::string_view method, const Json& argument = {});

    /// Later in this frame, with everything below it. Destroying twice does no harm.
    void Destroy() { DestroyAfter(0); }
    void DestroyAfter(float seconds);
    void DestroyNow();
    /// Keeps the tree that it belongs to through every scene load.
    void KeepAcrossScenes();
    /// Empty for a template and for an object that is kept across scenes.
    std::string SceneName() const;

    // For the engine's own walks, which must not change the tree on their way.
    const std::vector<SceneObject*>& ChildrenView() const { return children; }
    const std::vector<Component*>& ComponentsView() const { return components; }
    /// Counts the components added to it and taken off it, for those who keep what they found among them.
    std::uint32_t ComponentChanges() const { return componentChanges; }

    using Predicate = bool (*)(Tracked&);
    template <class T>
    static bool IsA(Tracked& component) {
        return TrackedCast<T>(&component) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Ref<Component>>& all) {
        std::vector<Ref<T>> found;
        for (const Ref<Component>& component : all) {
            if (Ref<T> cast = component.template As<T>()) found.push_back(std::move(cast));
        }
        return found;
    }
    Ref<Component> FindBelow(Predicate matches, Search search) const;

private:
    friend class Component;
    friend class Scenes;
    friend class Templates;
    friend class TemplateBuilder;
    friend struct SceneTable;

    static constexpr int templateSceneId = -1;
    static constexpr int keptSceneId = 0;

    SceneObject(std::string name, SceneObject* parent, int sceneId);
    ~SceneObject() override;

    Ref<Component> FindOwn(Predicate matches) const;
    Ref<Component> FindAbove(Predicate matches) const;
    void CollectComponents(std::vector<Ref<Component>>& found, Search search) const;
    std::vector<SceneObject*>& Siblings() const;
    Component& Attach(const TypeInfo& type);
    SceneObject& CopyTree(SceneObject* copyParent, int copySceneId) const;
    SceneObject& CopyStructure(SceneObject* copyParent, int copySceneId, Remap& remap) const;
    void CopyFields(SceneObject& copy, const Remap& remap) const;
    void MoveToScene(int newSceneId);
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
    void UpdateActivity();
    static void UpdateActivity(const std::vector<Ref<Component>>& affected);
    void NotifyHierarchyChanged();
    void TearDown();

    std::string name;
    std::string tag;
    int layer = Layers::defaultLayer;
    int sceneId;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isDying = false;
    std::vector<Component*> components;
    std::uint32_t componentChanges = 0;
};
