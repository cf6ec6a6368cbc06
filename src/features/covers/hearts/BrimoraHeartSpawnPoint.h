#pragma once

#include "engine/world/Component.h"

class BrimoraHeartSpawnController;

/// Marks its cell as one where the heart controller may make hearts, and goes once it has told it so.
class BrimoraHeartSpawnPoint : public Component {
protected:
    void OnWake() override;

private:
    void OnSpawnControllerInit(BrimoraHeartSpawnController& controller);
};
