/*
 * Keeps a running count of the plain tiles of each colour and uses it to weight random colour
 * draws. Events raise and lower the counts as tiles join the board and are destroyed, while a draw
 * made before the board is finished ignores them and is uniform. What a draw returns is an index
 * into the colours in play, not a colour.
 */
#include "board/spawning/ProbabilisticSpawnController.h"

#include <numeric>

#include "board/view/Match3BoardRenderer.h"
#include "engine/Engine.h"

REGISTER_TYPE(ProbabilisticSpawnController, Component);

void ProbabilisticSpawnController::OnWake() {
    instance = this;
    Match3BoardRenderer::OnRandomGenericColorInitialized.Subscribe(this, [this] { tileColorCount = {}; });
    AbstractBoardRenderer::OnBoardFinishedSetup.Subscribe(this, [this] { isBoardBuilt = true; });
    Match3Tile::OnTileInitAfterAttachedToBoard.Subscribe(this, [this](NormalTile& tile) { Count(tile, 1); });
    const auto countOut = [this](NormalTile& tile) { Count(tile, -1); };
    Match3Tile::OnAnyTileDestroyed.Subscribe(this, countOut);
    Match3Tile::OnAnyTileGameObjDestroyed.Subscribe(this, countOut);
}

void ProbabilisticSpawnController::Count(const NormalTile& tile, int step) {
    int& count = tileColorCount[tile.TileColor()];
    if (tile.IsPlain()) count = std::max(0, count + step);
}

int ProbabilisticSpawnController::TileTotalCount() const {
    return std::accumulate(tileColorCount.begin(), tileColorCount.end(), 0);
}

int ProbabilisticSpawnController::GetRandomTileColor() const {
    const std::span<const TileColorType> colors = Match3BoardRenderer::ColorsInPlay();
    if (!isBoardBuilt) return Random::Range(0, static_cast<int>(colors.size()));

    // A colour weighs as much as the share of the tiles that it does not have.
    const auto total = static_cast<float>(std::max(1, TileTotalCount()));
    // With counts of 6, 3 and 1 out of 10 the weights are 0.4, 0.7 and 0.9, which sum to 2. A
    // random value of 0.5 gives a draw of 1.0, which falls to 0.6 and then to -0.1, so slot 1 is
    // chosen.
    const auto colorProbability = [&](TileColorType color) {
        return 1 - static_cast<float>(tileColorCount[color]) / total;
    };
    float colorProbabilitySum = 0;
    for (const TileColorType color : colors) colorProbabilitySum += colorProbability(color);

    float draw = Random::Value() * colorProbabilitySum;
    for (size_t slot = 0; slot < colors.size(); ++slot) {
        draw -= colorProbability(colors[slot]);
        if (draw < 0) return static_cast<int>(slot);
    }
    // Reached when no subtraction takes the draw below zero, as when a single colour holds all the
    // tiles and weighs 0.
    return 0;
}
