#pragma once

#include <string>
#include <vector>

#include "board/BoardHost.h"
#include "board/level_text/LevelData.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "board/view/Match3BoardRenderer.h"

/// A board drawn as rows of cells with blanks between them:
///
///     R G B Y O P   a plain tile of that colour      ?   one of a random colour     .   no tile
///     R- R| R*      row and column destroyer, bomb   @   colour bomb                _ X   open and closed hole
///
/// Anything else is a cell of the level format as it stands, such as 120702 or 1A+1.
using BoardRows = std::vector<std::string>;

/// What a level has besides its layout.
struct BoardSetup {
    /// Rows of the level format with blanks between the cells; what is left out is "0".
    BoardRows spawners = {};
    BoardRows eligibleSpawners = {};
    /// Puts a plain spawner on the top cell of every column that has one.
    bool refills = false;
    /// Off, a small board keeps the state that the test left it in.
    bool reshuffles = false;
    int maxColors = 6;
    std::string win = {};
    std::string lose = {};
    std::string specials = {};
};

/// Runs a board with the shipped bundles and no game around it, in the world that the caller steps.
class BoardRig : public BoardHost {
public:
    struct Move {
        BoardCoord from;
        BoardCoord to;
    };

    static LevelTexts MakeLevel(const BoardRows& rows, const BoardSetup& setup = {});

    /// Replaces the board that was there, once its bundles are loaded; nothing is built before `BuildBoard`.
    void LoadLevel(LevelTexts texts);
    /// Starts the content manager and loads the bundles that the game loads for the level, or for any level, with
    /// `extraBundles`: the board finds its templates, sprites and materials in those alone.
    void LoadBundles(const LevelData* levelData = nullptr);
    void BuildBoard();

    static Match3BoardGameLogic& Logic() { return *Match3BoardGameLogic::Instance(); }
    static Match3BoardRenderer& Factory() { return *Match3BoardRenderer::Instance(); }
    static Match3BoardPiece& Cell(BoardCoord position) { return Logic().Board().At(position); }
    static Ref<NormalTile> TileAt(BoardCoord position) { return Cell(position).Tile(); }
    static int Score();

    /// The tiles and holes as `BoardRows`; a tile that has no sign there is its class, as "R:MossTile" or "MossTile".
    static BoardRows Picture();
    /// The turn is over and nothing has begun since.
    static bool IsSettled();
    /// The swaps that would make a run or fire special tiles.
    static std::vector<Move> FindMoves();
    /// What should not be so on a settled board: tiles and cells that disagree, and holds that are left.
    static std::vector<std::string> FindLooseEnds();

    std::shared_ptr<const LevelData> CurrentLevelData() override { return level; }
    void UsePowerups(BoardPowerup powerup) override { usedPowerups.push_back(powerup); }
    int NumTokens(LimitBooster booster) override { return tokens[booster]; }
    bool IsLevelCompletedBannerShown() override { return isBannerShown; }
    bool IsInTutorial() override { return isInTutorial; }

    /// Runs one frame of the caller's world, while the bundles load.
    std::function<void()> step;
    std::vector<std::string> extraBundles;

    int movesSpent = 0;
    std::vector<BoardPowerup> usedPowerups;
    std::map<LimitBooster, int> tokens;
    bool isBannerShown = false;
    bool isInTutorial = false;

private:
    std::shared_ptr<const LevelData> level;
    Ref<SceneObject> root;
};
