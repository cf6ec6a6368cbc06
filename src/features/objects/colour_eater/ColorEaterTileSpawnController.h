#pragma once

#include <optional>

#include "board/spawning/RuleEntry.h"
#include "engine/world/Component.h"

class ColorEaterTile;
class NormalTile;
class TileSpawnerBehavior;

/// Keeps up to a number of colour eaters on the board, sending in the colours that are missing first.
class ColorEaterTileSpawnController : public Component {
public:
    static void Describe(TypeBuilder<ColorEaterTileSpawnController>& type);

    int CurrentOnBoard() const { return currentOnBoard; }
    const std::optional<std::vector<TileColorType>>& MissingSpawnColors() const { return missingSpawnColors; }

    int maxNumOnBoard = 0;
    /// Fixed colours, rather than the level's colour slots.
    bool customColors = false;
    std::vector<GenericColorType> possibleGenericColors;
    std::vector<TileColorType> possibleSpawnColors;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// The listed colours, slots turned into the colours they stand for.
    std::vector<TileColorType> ListedColors() const;
    void CheckMissingColorsList();
    void AddToImmediateSpawnList();
    void HandleOnColorEaterSpawned(ColorEaterTile& eater);
    void HandleOnColorEaterDestroyed(ColorEaterTile& eater);
    void HandleOnAnyTileGameObjDestroyed(NormalTile& tile);
    void HandleOnTileSpawnerDetected(TileSpawnerBehavior& spawner);
    void HandleOnNewMove();
    void HandleOnRandomGenericColorInitialized() { CheckMissingColorsList(); }

    int currentOnBoard = 0;
    std::optional<std::vector<TileColorType>> missingSpawnColors;
};
