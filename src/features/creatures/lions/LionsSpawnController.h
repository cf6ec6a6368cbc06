#pragma once

#include "board/grid/LayeredBoardPiece.h"
#include "core/singletons/SingletonBehaviour.h"
#include "features/creatures/lions/LionStatue.h"

/// Hides the level's statues under its vines, and has each revealed once all its cells are clear.
class LionsSpawnController : public SingletonBehaviour<LionsSpawnController> {
public:
    struct ValidPosition {
        BoardCoord position;
        /// Turned on its side.
        bool horizontal = false;
        int size = 0;
    };

    /// With the number of statues that found a place.
    static inline Event<int> OnLionSpawnInit;
    /// At the end of a reveal, with the number still hidden and the cell that was cleared last.
    static inline Event<int, LayeredBoardPiece&> OnLionSpawnLionFound;

    /// Sizes run from 1 to 3; any other throws `LevelFormatError`.
    static Ref<LionStatue> GetPrefab(int size);

    void AddPrePlacedLion(int col, int row, bool horizontal, int size) {
        lionsToAdd.push_back({{row, col}, horizontal, size});
    }
    const std::vector<Ref<LionStatue>>& HiddenLions() const { return lionsList; }

    // To be placed at random.
    int numSmallLions = 0;
    int numMediumLions = 0;
    int numBigLions = 0;

private:
    void OnSingletonAwake() override;
    void PlaceLions();
    void PlaceAtRandom(int size, int count);
    void AddLion(const ValidPosition& spot);
    std::optional<ValidPosition> FindAvailableSpot(int size) const;
    bool IsSpotAvailable(BoardCoord corner, int width, int height) const;
    static bool IsSpotCovered(const LionStatue& lion);

    void OnAllLayersDestroyed(LayeredBoardPiece& cell);
    Routine Reveal(Ref<LionStatue> lion, Ref<LayeredBoardPiece> cell);

    std::vector<Ref<LionStatue>> lionsList;
    std::vector<ValidPosition> lionsToAdd;
};
