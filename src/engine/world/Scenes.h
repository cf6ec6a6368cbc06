#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/Component.h"

enum class SceneMode {
    Single,    ///< unloads every scene first, and becomes the active one
    Additive,  ///< joins the loaded scenes
};

/// A scene load or unload that has been asked for. An empty one counts as done.
class SceneOperation {
public:
    /// True once the scene's start hooks have run, or once it has failed.
    bool IsDone() const { return !status || *status != Status::Pending; }
    /// The scene is missing or malformed: an error was logged, and the loaded scenes are as they were.
    bool HasFailed() const { return status && *status == Status::Failed; }

private:
    friend class Scenes;
    enum class Status { Pending, Done, Failed };

    std::shared_ptr<Status> status;
};

/// Loads and unloads scenes. That happens between frames, in the order asked.
class Scenes {
public:
    /// With the names of the old and the new scene, before the new one wakes; never for an additive load.
    static inline Event<const std::string&, const std::string&> OnActiveSceneChanged;
    /// After the scene has woken and before it starts.
    static inline Event<const std::string&, SceneMode> OnSceneLoaded;
    static inline Event<const std::string&> OnSceneUnloaded;

    static SceneOperation Load(std::string_view name, SceneMode mode = SceneMode::Single);
    static SceneOperation Unload(std::string_view name);

    static bool Exists(std::string_view name);
    static bool IsLoaded(std::string_view name);
    static std::vector<std::string> LoadedNames();
    /// The scene that new root objects join.
    static std::string ActiveName();
    static bool SetActive(std::string_view name);
    /// True inside the destruction hooks of a scene that is going, or of a world that is ending.
    static bool IsUnloading();

    /// Of all loaded scenes, with those kept across scenes.
    static std::vector<Ref<SceneObject>> Roots();
    static std::vector<Ref<Component>> AllComponents(Search search);
    static Ref<Component> FindFirst(SceneObject::Predicate matches, Search search);

private:
    friend class World;
    struct Request;
    struct Queue;

    static SceneOperation Enqueue(Request request);
    static void RunRequests();
    static bool LoadNow(const std::string& name, SceneMode mode);
    static bool UnloadNow(const std::string& name);
    static void UnloadAll();
    static void DestroyRoots(const std::function<bool(int sceneId)>& isGoing);
    static void DestroyEverything();
};

/// The first component of a class or interface in the loaded scenes. This walks them all: keep the answer.
template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    return Scenes::FindFirst(SceneObject::IsA<T>, search).template As<T>();
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    return SceneObject::CastAll<T>(Scenes::AllComponents(search));
}
