#pragma once

#include "rooms/characters/CharacterProp.h"

/// The hand bell with which Odrey wakes the others.
class OdreysBell : public CharacterProp {
public:
    static void Describe(TypeBuilder<OdreysBell>& type);

    // Events of the ringing clip.
    void OnBellStart() { Show(); }
    void OnBellWake() {}
    void OnBellEnd() { Hide(); }

private:
    void OnStart() override { Attach(odreysBellPrefab); }
    void OnFrame() override;

    Ref<SceneObject> odreysBellPrefab;
};
