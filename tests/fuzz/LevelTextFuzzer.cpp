// Reads fuzzed levels. A level that the validator passes must answer every query that the game makes of it without
// a format error, which would escape here and stop the fuzzer.

#include "board/level_text/LevelValidator.h"
#include "engine/Engine.h"
#include "fuzz/FuzzedLevel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PrepareFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LevelData level(FuzzedLevel(data, size));
    if (LevelValidator::FindFault(level)) return 0;
    LevelValidator::FindWarnings(level);
    level.MaxNumColors();
    level.GetLevelTiles();
    level.GetLevelAssetBundles();
    level.WidthOffset();
    level.HeightOffset();
    level.GetCoinsReward();
    level.CountNumberOfCellsOfType([](LayoutValue value) { return value.Layers(); });
    level.GetNumberOfTilesForSpawnType(TileSpawnType::SnowTile);
    for (const BoardCoord cell : level.Positions()) {
        level.PossibleValues(cell);
        level.GetTileSpawner(cell);
        level.GetEligibleSpawner(cell);
        if (!level.IsEmptyBoardPiece(cell)) level.DrawLayoutCell(cell);
    }
    return 0;
}
