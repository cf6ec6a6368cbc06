#pragma once

#include "board/moves/MatchesUndoer.h"
#include "board/moves/PossibleMatchGenerator.h"
#include "board/moves/PossibleMatchesFinder.h"
#include "core/events/GameObjectEvent.h"

/// Keeps the board playable: reshuffles it when no move is left, and gives a new board a move and no runs.
///
/// While it is disabled it reshuffles nothing.
class BoardShuffleController : public Component {
public:
    static void Describe(TypeBuilder<BoardShuffleController>& type);
    static Ref<BoardShuffleController> Instance() { return instance; }
    static bool IsReshuffling() { return instance && instance->isBoardReshuffling; }

    static inline Event<> OnBoardShuffleRequired;
    /// As a reshuffle ends: whether there is a move now.
    static inline Event<bool> OnBoardShuffleWithMatch;
    static inline Event<> OnBoardShuffleFinished;
    GameObjectEvent OnReshuffleRequired{nullptr, "SendFsmEvent", "OnBoardReshuffleStart"};
    GameObjectEvent OnReshuffleFinished{nullptr, "SendFsmEvent", "OnBoardReshuffleFinish"};

    /// Starts a reshuffle, needed or not, unless one is running.
    void RaiseBoardShuffleRequiredEvent();
    /// Breaks the runs on the board and sees to it that there is a move, as far as that can be done.
    void TryUndoMatchesAndEnsurePossibleMatch(bool isBoardSetup);

    /// Its last move is the one that boosters are placed around.
    PossibleMatchesFinder possibleMatchesFinder;

private:
    void OnWake() override { instance = this; }
    void OnStart() override;
    void OnDestroy() override;
    void BindToBoard();
    void OnStableBoardEvent();
    Routine DoPossibleMatchesCheck();

    Routine Reshuffle();
    void CollectPiecesToReshuffle();
    void StartReshuffleTilesAnim();
    void ReshuffleTiles();
    void SwitchTilesRandomly();
    void HideAndDisableTile(NormalTile& tile);
    void ShowHiddenTiles();
    void EnableTiles();
    int CountAttempts() const;

    static inline Ref<BoardShuffleController> instance;

    Ref<SceneObject> effectReshuffleTemplate;
    int minNumParticles = 5;
    int maxNumParticles = 10;
    int maxShuffleRetries = 10;
    // A waiting booster needs a move in its colour, which is harder to come by.
    float maxShuffleRetriesForRadiusBombFactor = 2.5f;
    float maxShuffleRetriesForDirectionalFactor = 1.5f;

    Ref<BoardData> board;
    MatchesFinder matchesFinder;
    MatchesUndoer matchesUndoer;
    PossibleMatchGenerator possibleMatchGenerator;
    CellList piecesToReshuffle;
    /// Shrunk and disabled; kept apart from the cells, which may have other tiles by the end.
    TileList hiddenTiles;
    bool isBoardReshuffling = false;
    bool hasPossibleMatchesCheckPending = false;
    bool possibleMatchExists = false;
};
