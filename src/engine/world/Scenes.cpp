/*
 * Loads, unloads and searches the world's scenes. Load and Unload only queue a request;
 * RunRequests carries the requests out in order and writes each outcome into the status shared
 * with the caller's SceneOperation. Loading copies a scene's template tree and hangs its roots
 * into the SceneTable under a new id. Unloading tears down the roots with that id, purges the
 * graveyard and then raises the event. Roots with the kept id outlive all this until
 * DestroyEverything.
 */
#include "engine/world/Scenes.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/base/Graveyard.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/base/WorldState.h"
#include "engine/world/HookLists.h"
#include "engine/world/SceneTable.h"
#include "engine/world/Templates.h"

struct Scenes::Request {
    std::string name;
    std::optional<SceneMode> loadMode;  // none to unload
    SceneOperation operation;
};

struct Scenes::Queue {
    std::vector<Request> requests;
    bool isUnloading = false;
};

namespace {

SceneTable& Table() { return WorldState<SceneTable>(); }

// The pointer leads into the `loaded` list and is good only until that list changes. If a scene is
// loaded twice, the earlier entry is found.
const SceneTable::Entry* FindLoaded(std::string_view name) {
    const auto entry = std::ranges::find(Table().loaded, name, &SceneTable::Entry::name);
    return entry == Table().loaded.end() ? nullptr : &*entry;
}

}  // namespace

SceneOperation Scenes::Load(std::string_view name, SceneMode mode) { return Enqueue({std::string(name), mode}); }

SceneOperation Scenes::Unload(std::string_view name) { return Enqueue({std::string(name), std::nullopt}); }

bool Scenes::Exists(std::string_view name) { return Assets::Exists(Templates::sceneKind, name); }

bool Scenes::IsLoaded(std::string_view name) { return FindLoaded(name) != nullptr; }

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    for (const SceneTable::Entry& entry : Table().loaded) names.push_back(entry.name);
    return names;
}

std::string Scenes::ActiveName() { return Table().NameOf(Table().activeId); }

bool Scenes::SetActive(std::string_view name) {
    const SceneTable::Entry* entry = FindLoaded(name);
    if (!entry) return false;
    // Read before the switch below, as the name follows from `activeId`.
    const std::string previous = ActiveName();
    if (std::exchange(Table().activeId, entry->id) != entry->id)
        OnActiveSceneChanged.Raise(previous, std::string(name));
    return true;
}

bool Scenes::IsUnloading() { return WorldState<Queue>().isUnloading; }

std::vector<Ref<SceneObject>> Scenes::Roots() { return {Table().roots.begin(), Table().roots.end()}; }

std::vector<Ref<Component>> Scenes::AllComponents(Search search) {
    std::vector<Ref<Component>> all;
    for (const SceneObject* root : Table().roots) {
        // CollectComponents takes the root's own components without a look at its activity, so
        // that is tested here.
        if (root->IsActive() || search == Search::IncludeInactive) root->CollectComponents(all, search);
    }
    return all;
}

Ref<Component> Scenes::FindFirst(SceneObject::Predicate matches, Search search) {
    for (const SceneObject* root : Table().roots) {
        if (!root->IsActive() && search == Search::ActiveOnly) continue;
        if (Ref<Component> found = root->FindBelow(matches, search)) return found;
    }
    return nullptr;
}

SceneOperation Scenes::Enqueue(Request request) {
    request.operation.status = std::make_shared<SceneOperation::Status>(SceneOperation::Status::Pending);
    return WorldState<Queue>().requests.emplace_back(std::move(request)).operation;
}

void Scenes::RunRequests() {
    // The queue is emptied first: requests that hooks make during this run wait for the next one.
    for (const Request& request : std::exchange(WorldState<Queue>().requests, {})) {
        const bool succeeded = request.loadMode ? LoadNow(request.name, *request.loadMode) : UnloadNow(request.name);
        *request.operation.status = succeeded ? SceneOperation::Status::Done : SceneOperation::Status::Failed;
    }
}

bool Scenes::LoadNow(const std::string& name, SceneMode mode) {
    // Comes before any unloading, so a scene that cannot be loaded leaves the present ones as they
    // are.
    const Ref<SceneObject> source = Templates::LoadScene(name);
    if (!source) return false;

    // UnloadAll empties the list that this name comes from.
    const std::string previous = ActiveName();
    if (mode == SceneMode::Single) UnloadAll();
    // Ids only count up, so two copies of one scene can be told apart and unloaded separately.
    const int id = ++Table().lastId;
    Table().loaded.push_back({id, name});
    if (mode == SceneMode::Single) {
        // Set before anything wakes, so that objects made without a parent in waking hooks join
        // the new scene.
        Table().activeId = id;
        Time::clocks.sceneLoadedAt = Time::Now();
        OnActiveSceneChanged.Raise(previous, name);
    }

    // The scene is copied under one holder, so that its roots can refer to each other, and then let go of.
    SceneObject& holder = source->CopyTree(nullptr, id);
    std::vector<Ref<Component>> sleepers;
    // Emptying the holder's list keeps its TearDown from taking the roots along. All flags are set
    // in this loop and components wake only after it, so the first to wake finds every root in
    // place.
    for (SceneObject* root : std::exchange(holder.children, {})) {
        root->parent = nullptr;
        Table().roots.push_back(root);
        root->UpdateActiveFlags(sleepers);
    }
    // The holder is itself in the root list until now, and goes before a waking component could
    // come across it.
    holder.TearDown();
    SceneObject::UpdateActivity(sleepers);
    OnSceneLoaded.Raise(name, mode);
    WorldState<HookLists>().Run(HookLists::Start);
    return true;
}

bool Scenes::UnloadNow(const std::string& name) {
    const SceneTable::Entry* entry = FindLoaded(name);
    if (!entry) {
        Log::Error("[Scenes] Cannot unload \"{}\", which is not loaded", name);
        return false;
    }
    // Copied, because `entry` points into the list that is erased from below.
    const int id = entry->id;
    DestroyRoots([id](int sceneId) { return sceneId == id; });
    std::erase_if(Table().loaded, [id](const SceneTable::Entry& scene) { return scene.id == id; });
    // The first scene left takes over. If none is left, a new id without an entry does, as before
    // the first load: with `lastId` at 2 it becomes 3.
    if (Table().activeId == id)
        Table().activeId = Table().loaded.empty() ? ++Table().lastId : Table().loaded.front().id;
    Graveyard::Purge(id);
    OnSceneUnloaded.Raise(name);
    return true;
}

void Scenes::UnloadAll() {
    DestroyRoots([](int sceneId) { return sceneId != SceneObject::keptSceneId; });
    Graveyard::Purge();
    // The list is already empty when the first handler runs, so none of these scenes still counts
    // as loaded.
    for (const SceneTable::Entry& scene : std::exchange(Table().loaded, {})) OnSceneUnloaded.Raise(scene.name);
}

void Scenes::DestroyRoots(const std::function<bool(int)>& isGoing) {
    // Destruction hooks can make new objects, which go in the next round.
    constexpr int maxRounds = 32;
    WorldState<Queue>().isUnloading = true;
    bool destroyedAny = true;
    // A round that destroys nothing ends the loop, so the usual case takes two. If even the last
    // round allowed had something to destroy, `destroyedAny` is still true below and the error is
    // logged.
    for (int round = 0; destroyedAny && round < maxRounds; ++round) {
        destroyedAny = false;
        for (const Ref<SceneObject>& root : Roots()) {
            // An earlier TearDown in this round may have destroyed this root or put it under
            // another object, whose own root then decides.
            if (!root || root->Parent() || !isGoing(root->sceneId)) continue;
            root->TearDown();
            destroyedAny = true;
        }
    }
    WorldState<Queue>().isUnloading = false;
    if (destroyedAny) Log::Error("[Scenes] Destruction hooks keep creating objects");
}

// Kept objects go in a second pass, so the hooks of scene objects still find them. Templates have
// a root list of their own and go last; each TearDown takes its root off that list, which ends the
// loop.
void Scenes::DestroyEverything() {
    DestroyRoots([](int sceneId) { return sceneId != SceneObject::keptSceneId; });
    DestroyRoots([](int) { return true; });
    while (!Table().templateRoots.empty()) Table().templateRoots.back()->TearDown();
    Graveyard::Purge();
}
