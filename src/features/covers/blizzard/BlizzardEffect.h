#pragma once

#include "board/turn/Holds.h"
#include "engine/world/Component.h"

class LayeredBoardPiece;
class Match3BoardPiece;
class NormalTile;
class ParticleSystem;

/// Frosts the board every few moves: it plans so many layers, spreading from the frost already there, and adds them
/// one by one; a cell at its most frost has its tile locked in ice instead.
///
/// It must be a direct child of the board renderer, whose layered cells it frosts.
class BlizzardEffect : public Component {
public:
    static void Describe(TypeBuilder<BlizzardEffect>& type);

    static inline Event<BlizzardEffect&> OnBlizzardStart;
    static inline Event<BlizzardEffect&> OnFrostSpawn;
    static inline Event<BlizzardEffect&> OnLockedSpawn;

    /// One blizzard; the board must be held already, and is let go when the last layer is down.
    void StartEffect();
    /// The idle snowfall and its sound.
    void BlizzardIdle(bool activate);

    bool IsPossibleFrostSpawn(const LayeredBoardPiece* boardPiece) const;
    static bool ValidTile(const NormalTile* tile);
    bool ValidBoardPiece(const LayeredBoardPiece* frost) const;
    /// Gathers the layered cells, and those with frost or a first layer planned as seeds; answers whether some cell
    /// has frost now.
    bool AllFrostPiecesOnBoard();
    /// Plans one addition, spreading from the seeds, or on any layered cell at random.
    bool CreateOnBoardPiece(bool randomSpawn);
    /// Right to left by columns, top down within one.
    void AddToSpawnList(LayeredBoardPiece& piece);
    void CreateFrostSpawnList();

    int movesToWait = 3;
    int numberOfFrostsToAdd = 3;
    /// Below this a cell gets a layer more; at it, its tile is locked.
    int maxLayers = 2;

protected:
    void OnStart() override;

private:
    void HandleOnNewMove();
    void HandleOnEndGamePending();
    void DeactivateBlizzardIdle();
    void HandleOnAcceptOffer();
    Routine AddFrosts();
    bool IsCandidate(const LayeredBoardPiece& piece) const;

    int currentMoves = 0;
    float delayFrostAdd = 0.1f;
    Ref<SceneObject> spawnFrostEffect;
    int minNumParticles = 5;
    int maxNumParticles = 10;
    Ref<ParticleSystem> blizzardEffect;
    Ref<ParticleSystem> blizzardSubtleEffect;

    std::vector<Ref<LayeredBoardPiece>> allfrostPiecesOnBoard;
    std::vector<Ref<LayeredBoardPiece>> frostOnBoard;
    std::vector<Ref<LayeredBoardPiece>> possibleFrostSpawn;
    std::vector<int> numOfLayers;
    std::vector<Ref<LayeredBoardPiece>> piecesSpawnFrost;
    bool areFrosts = false;
    /// From the move that brings a blizzard until its last layer is down.
    std::optional<BoardHold> blowing;
};
