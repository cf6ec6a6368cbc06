#pragma once

#include "core/singletons/SingletonBehaviour.h"

/// Something on screen that answers the back button. It must also be `Tracked`, as every component is.
class IBackStackItem {
public:
    virtual void OnBackPressed() = 0;

protected:
    ~IBackStackItem() = default;
};

/// Gives each press of the back button to the item added last. Items take themselves off; a scene change drops all.
class AndroidBackButtonManager : public SingletonBehaviour<AndroidBackButtonManager> {
public:
    /// An item that is added twice is there twice.
    void Add(const Ref<IBackStackItem>& item) { backStack.push_back(item); }
    /// Its lowest entry, if it has one.
    void Remove(const Ref<IBackStackItem>& item);
    bool Contains(const Ref<IBackStackItem>& item) const;

private:
    void OnSingletonAwake() override;
    void OnFrame() override;
    void OnSceneChanged() { backStack.clear(); }

    std::vector<Ref<IBackStackItem>> backStack;
};
