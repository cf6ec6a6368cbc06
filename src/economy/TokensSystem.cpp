/*
 * Holds a handful of counters in one component that is created on first request and survives scene
 * changes. Setters raise their event only when the value differs. Destruction or quitting sets a
 * flag in the registry that stops later requests from creating another.
 */
#include "economy/TokensSystem.h"

#include "engine/Engine.h"

REGISTER_TYPE(TokensSystem, Component);

namespace {

struct TokensRegistry {
    Ref<TokensSystem> instance;
    bool dontReload = false;
};

}  // namespace

Ref<TokensSystem> TokensSystem::Instance() {
    const TokensRegistry& registry = WorldState<TokensRegistry>();
    // `OnWake` records the new component in this same registry, which is held by reference, so the
    // return below sees it.
    if (!registry.instance && !registry.dontReload) SceneObject::Create("TokensSystem")->AddComponent<TokensSystem>();
    return registry.instance;
}

void TokensSystem::SetCrystalCoins(int value) {
    const int old = std::exchange(crystalCoins, value);
    if (old != value) OnCrystalCoinsChanged.Raise(value, old);
}

void TokensSystem::Change(int& counter, int value, const Event<int>& onChanged) {
    // The value is stored before the event is raised, so listeners already read the new one.
    if (std::exchange(counter, value) != value) onChanged.Raise(value);
}

void TokensSystem::OnWake() {
    WorldState<TokensRegistry>().instance = this;
    Object().KeepAcrossScenes();
}

void TokensSystem::OnDestroy() { WorldState<TokensRegistry>().dontReload = true; }

void TokensSystem::OnAppQuit() { WorldState<TokensRegistry>().dontReload = true; }
