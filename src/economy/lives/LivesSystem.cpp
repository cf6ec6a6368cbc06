/*
 * Creates the lives handler on first use, relays its events and starts it when the static data is
 * ready. The handler is kept in the world state, where `HandlerInstance` finds it again.
 */
#include "economy/lives/LivesSystem.h"

#include "data/StaticDataManager.h"

REGISTER_TYPE(LivesSystem, Component);

namespace {

struct LivesHandler {
    Ref<LivesSystemBase> handlerInstance;
};

}  // namespace

Ref<LivesSystemBase> LivesSystem::HandlerInstance() {
    Ref<LivesSystemBase>& handler = WorldState<LivesHandler>().handlerInstance;
    // A new handler has a count and a maximum of zero until `InitLivesSystem` runs.
    if (!handler) handler = SceneObject::Create("LivesSystemBase")->AddComponent<LivesSystemBase>();
    return handler;
}

void LivesSystem::SetLives(int count) {
    HandlerInstance()->SetLives(count);
    OnLivesUpdate.Raise();
}

void LivesSystem::OnSingletonAwake() {
    LivesSystemBase::OnLivesUpdate.Subscribe(this, [] { OnLivesUpdate.Raise(); });
    LivesSystemBase::OnSpeedUpStart.Subscribe(this, [] { OnSpeedUpStart.Raise(); });
    LivesSystemBase::OnSpeedUpEnd.Subscribe(this, [] { OnSpeedUpEnd.Raise(); });
    LivesSystemBase::OnUnlimitedLivesPeriodChanged.Subscribe(this, [] { OnUnlimitedLivesPeriodChanged.Raise(); });

    const Ref<StaticDataManager> data = StaticDataManager::Instance();
    if (data->IsDataReady()) HandlerInstance()->InitLivesSystem();
    // Covers data that arrives after this point; the check above covers data that is already
    // there.
    data->DataLoaded.Subscribe(this, [] { HandlerInstance()->InitLivesSystem(); });
}

void LivesSystem::OnSingletonDestroy() {
    // Reads the stored reference directly, since `HandlerInstance` would create a handler just to
    // destroy it.
    if (const Ref<LivesSystemBase> handler = WorldState<LivesHandler>().handlerInstance) handler->DestroyLivesSystem();
}
