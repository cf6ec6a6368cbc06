#pragma once

#include <string>

#include "engine/world/Component.h"

/// The notice of an unlock, which is switched off: it removes itself as it wakes, so there is never an instance.
class UnlockSystem : public Component {
public:
    static void Describe(TypeBuilder<UnlockSystem>& type);
    static Ref<UnlockSystem> Instance() { return nullptr; }

private:
    void OnWake() override { RemoveComponent(); }

    std::string iconName;
    std::string textKey;
};
