#pragma once

#include "core/singletons/Lifetime.h"
#include "core/singletons/SingletonBehaviour.h"

namespace Quarvel::Core {

/// A manager that moves to the root and survives scene loads.
template <class T>
class IndestructibleSingletonBehaviour : public SingletonBehaviour<T> {
public:
    void OnWake() override {
        ReparentToRoot();
        this->Object().KeepAcrossScenes();
        SingletonBehaviour<T>::OnWake();
    }

protected:
    virtual void ReparentToRoot() { DontDestroyOnLoad::MoveToRoot(this->Object()); }
};

}  // namespace Quarvel::Core

using Quarvel::Core::IndestructibleSingletonBehaviour;
