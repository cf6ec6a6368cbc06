#pragma once

#include "engine/world/Component.h"

/// The one place where lower modules are connected to the higher ones that they may not name.
/// It wakes before every manager of the boot scene, and the connections last as long as it does.
class Wiring : public Component {
private:
    void OnWake() override;
    void ConnectTableReaders();
    void ConnectSceneLoading();
    void ConnectServices();
    void ConnectPlayerState();
};
