#pragma once

#include <vector>

#include "board/level_text/Token.h"
#include "features/kit/TileSpawnController.h"

class NormalTile;

/// Decides after each move, and each loss of a tile of its kind, whether another is due; queues it after a random wait.
///
/// "MovesOrTime" is moves on a moves level and seconds on a timer level.
class GenericTileSpawnController : public TileSpawnController {
public:
    static void Describe(TypeBuilder<GenericTileSpawnController>& type);

    /// The eight numbers of a spawn rule as the level text writes them: most on the board, most queued, tiles per
    /// rule, chance in percent, least and most moves of wait, least moves between two and most moves without one.
    static inline const std::vector<Argument> ruleArguments = {Argument::Integer, Argument::Integer, Argument::Integer,
                                                               Argument::Decimal, Argument::Integer, Argument::Integer,
                                                               Argument::Integer, Argument::Integer};
    /// Takes those eight numbers from the item, the first of them at `first`.
    void ReadRule(const Token& token, int first);

    // Between the decision and the spawn.
    int minWaitMovesOrTime = 0;
    int maxWaitMovesOrTime = 3;
    // Since the last spawn.
    int minMovesOrTimeUntilPossibleSpawn = -1;
    int maxMovesOrTimeBeforeNecessarySpawn = never;

protected:
    void OnStart() override;
    void OnFrame() override;

    /// A necessity overrules every restriction.
    bool CheckNecessities() const;
    /// True means "do not spawn".
    bool CheckRestrictions() const;

private:
    /// All that a spawn sets back.
    struct Progress {
        int movesWithoutSpawn = 0;
        float timeWithoutSpawn = 0;
        bool isWaitingForMovesOrTime = false;
        int movesWaited = 0;
        int movesToWait = 0;
        float timeWaited = 0;
        float timeToWait = 0;
    };

    void OnTileGone(NormalTile& tile);
    void Decide();
    void BeginWait();
    std::optional<float> SinceLastSpawn() const;

    Progress progress;
};
