#pragma once

#include <map>
#include <span>

#include "board/level_text/LevelProperties.h"
#include "board/tiles/TilesDictionary.h"
#include "board/view/AbstractBoardRenderer.h"

/// How much of its initialisation a tile gets as it is made and put on a cell.
enum class TileEntry {
    InPlay,      ///< all of it
    OffBoard,    ///< all but `InitAfterAttachedToBoard`, so it does not fall yet
    BoardSetup,  ///< none, and no events: the level's first tiles are initialised together
};

/// Builds the level's board, and from then on makes every tile that enters it and keeps count of them.
class Match3BoardRenderer : public AbstractBoardRenderer {
public:
    static void Describe(TypeBuilder<Match3BoardRenderer>& type);
    static Ref<Match3BoardRenderer> Instance() { return instance; }

    static inline Event<> OnDetermineBoardLinksAndNeighbors;
    static inline Event<> OnRandomGenericColorInitialized;

    // The running level's measures. Positions on the board are local to this object, with rows running down.
    static inline int maxNumBoardColors = numTileColors;
    static inline float horizTileDistance = 1;
    static inline float vertTileDistance = 1;
    static inline float horizTileOffset = 0;
    static inline float vertTileOffset = 0;
    static inline float halfHorizTileDistance = 0.5f;
    static inline float halfVertTileDistance = 0.5f;
    static inline float sqrVertTileDistance = 1;
    static inline float maxBoardColSize = 0;
    static inline float maxBoardRowSize = 0;
    /// -1 for an upright board.
    static inline float boardYDirectionSign = -1;

    static Vec3 CellPosition(BoardCoord position);
    static std::span<const TileColorType> ColorsInPlay();
    static bool IsRendererHidden(const Renderer& renderer);

    /// Draws which colour each slot stands for, the goals' colours first; before the board is built.
    void InitializeRandomGenericColors();
    void ShowTilePieceStartAnim();

    /// A tile on no cell yet, from the template of that colour or else from the colourless one, which is then given
    /// the colour. Throws if there is neither.
    Ref<NormalTile> SpawnSpecificTile(TileType tileType, TileColorType color, TileEntry entry = TileEntry::InPlay);
    /// A tile that was on the cell is neither told nor destroyed.
    void AttachTileToBoardAt(Match3BoardPiece& cell, NormalTile& tile, TileEntry entry = TileEntry::InPlay,
                             bool resetTilePosition = true);
    Ref<NormalTile> SpawnSpecificTileAt(BoardCoord position, TileType tileType, TileColorType color,
                                        TileEntry entry = TileEntry::InPlay);
    /// Runs of four and more leave special tiles until the goals are met. After that the free fall fires what is
    /// left, and runs that left new ones could feed it for ever on a board of few colours.
    bool RunsMakeSpecialTiles() const;
    template <class T>
    Ref<T> SpawnSpecificTileAt(BoardCoord position, TileColorType color = TileColorType::None,
                               TileEntry entry = TileEntry::InPlay) {
        return SpawnSpecificTileAt(position, TileType::Of<T>(), color, entry).template As<T>();
    }
    /// The old tile vanishes without points or effect.
    Ref<NormalTile> ReplaceTile(NormalTile& oldTile, TileType tileType, TileColorType color);
    Ref<NormalTile> RecolorTile(NormalTile& tile, TileColorType color) {
        return ReplaceTile(tile, tile.Class(), color);
    }

    /// Takes the place of the cell that was there.
    Ref<Match3BoardPiece> SpawnBoardPiece(BoardCoord position, std::string_view templateName);
    /// Fills the grid with plain cells, those beyond the given size as border cells.
    void GenerateRandomBoard(int numRows, int numCols);
    /// On a new root object named after the class; it wakes before this returns.
    template <class T>
    static Ref<T> SpawnSpecialController() {
        return SceneObject::Create(std::string(TileType::Of<T>().Name()))->template AddComponent<T>();
    }

    /// Live tiles of exactly that class, those waiting in a spawner included.
    int NumSpawnedTiles(TileType tileType) const;
    void IncrementTileCounter(TileType tileType) { ++numSpawnedTiles[tileType.Name()]; }
    void DecrementTileCounter(TileType tileType) { --numSpawnedTiles[tileType.Name()]; }

    TilesDictionary tilesDictionary;
    Ref<LevelProperties> levelPropsInstance;
    // What every tile falls by; the General table overrides them.
    float tileAcceleration = 30;
    float tileMaxVelocity = 26;

private:
    void OnWake() override;
    void PublishGeometry() const;
    void SetupBoardRendering() override;
    void LoadPlacedPieces();
    void DetermineBoardLinksAndNeighbors();
    void SpawnFirstTiles();
    void InitBoardTiles();
    std::vector<TileColorType> GoalColors() const;

    static inline Ref<Match3BoardRenderer> instance;

    float horizontalTileDistance = 1.008f;
    float verticalTileDistance = 1.008f;
    float horizontalTileOffset = 0;
    float verticalTileOffset = 0;
    std::map<std::string_view, int> numSpawnedTiles;
};
