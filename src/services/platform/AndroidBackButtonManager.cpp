/*
 * Keeps a stack of items and, in a frame with a back press, calls only the top one, leaving those
 * below untouched. Subscribing on waking lets a scene change empty the stack.
 */
#include "services/platform/AndroidBackButtonManager.h"

#include "engine/input/Input.h"

REGISTER_TYPE(AndroidBackButtonManager, Component);

void AndroidBackButtonManager::Remove(const Ref<IBackStackItem>& item) {
    // The search runs from the bottom: removing A from A, B, A leaves B, A.
    const auto entry = std::ranges::find(backStack, item);
    if (entry != backStack.end()) backStack.erase(entry);
}

bool AndroidBackButtonManager::Contains(const Ref<IBackStackItem>& item) const {
    return std::ranges::find(backStack, item) != backStack.end();
}

void AndroidBackButtonManager::OnSingletonAwake() {
    Scenes::OnActiveSceneChanged.Subscribe(this, &AndroidBackButtonManager::OnSceneChanged);
}

void AndroidBackButtonManager::OnFrame() {
    if (!Input::BackPressed()) return;
    // An item that was destroyed without taking itself off must not swallow the button for good.
    std::erase_if(backStack, [](const Ref<IBackStackItem>& item) { return !item; });
    if (!backStack.empty()) backStack.back()->OnBackPressed();
}
