#pragma once

#include "board/goals/WinDestroyTiles.h"
#include "engine/world/SceneObject.h"

/// The goal of collecting a feature's tiles: the tile goal, with the feature's own picture and words.
class FeatureGoal : public WinDestroyTiles {
public:
    struct Labels {
        std::string thumbnail;
        /// Its text takes the number needed.
        std::string objectiveKey;
        /// Its text takes the numbers collected and needed.
        std::string loseReasonKey;
        std::string levelType;
    };

    /// For a `GoalRow`: adds the goal with one pair, for a colourless kind.
    template <class Goal>
    static Ref<Goal> AddTo(SceneObject& object, TileType tileType, int number) {
        const Ref<Goal> goal = object.template AddComponent<Goal>();
        goal->AddPair(tileType, TileColorType::None, number);
        return goal;
    }

    AssetRef<Sprite> GetThumbnail(int index) const override;
    std::string GetLoseReason() const override;
    std::string GetObjectiveString() const override { return GetTileObjectiveString(0); }
    std::string GetTileObjectiveString(int index) const override;
    std::string GetLevelType(const AbstractLoseCondition&) const override { return GetLabels().levelType; }

protected:
    virtual Labels GetLabels() const = 0;

    /// Counts the event's tile as collected, for what the board does not report as a destroyed tile.
    template <class Tile>
    void CountOn(Event<Tile&>& event) {
        event.Subscribe(this, [this](Tile& tile) { Count(tile); });
    }

    /// One more of its one pair, up to the number needed, shown at `at`; then the win is checked.
    void CountOne(Vec3 at);

private:
    void Count(NormalTile& tile);
};
