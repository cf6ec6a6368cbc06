#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// One row in the win panel's list of what has been unlocked.
class UnlockObject : public Component {
public:
    static void Describe(TypeBuilder<UnlockObject>& type);

    Ref<Label> title;
    Ref<Image> icon;
};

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
