#pragma once

#include "board/spawning/RuleEntry.h"
#include "engine/world/Component.h"

/// Takes a kind of tile out of every spawner's own rules once the level is won.
class GenericTileSpawnClearOnWinController : public Component {
public:
    static void Describe(TypeBuilder<GenericTileSpawnClearOnWinController>& type);

    RuleEntry ruleEntry;

private:
    void OnStart() override;
    void ClearSpawners() const;
};
