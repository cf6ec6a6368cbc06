#pragma once

#include "engine/world/Component.h"

class WindowTile;

/// Keeps so many windows on the board by queueing one more for the spawners after each move while there are fewer.
class WindowTileSpawnController : public Component {
public:
    static void Describe(TypeBuilder<WindowTileSpawnController>& type);
    static Ref<WindowTileSpawnController> Instance() { return instance; }

    /// Queues one window, whether or not it is due.
    void AddToImmediateSpawnList();
    /// Queues one window if the board and the queue hold fewer than `maxNumOnBoard`.
    void HandleOnNewMove();
    int CurrentOnBoard() const { return currentOnBoard; }

    int maxNumOnBoard = 1;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void HandleOnWindowTileInit(WindowTile& /*window*/) { ++currentOnBoard; }
    void HandleOnWindowTileDestroy(WindowTile& window);

    static inline Ref<WindowTileSpawnController> instance;
    int currentOnBoard = 0;
};
