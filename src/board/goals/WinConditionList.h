#pragma once

#include "board/goals/WinScore.h"

/// A level's goals, which reports the win when all are met.
///
/// The objectives display sees them as slots, numbered through the list; a slot that no goal has answers neutrally.
class WinConditionList : public Component {
public:
    static constexpr int maxSlots = 3;

    Event<> OnWinChecked;
    /// Something has been counted: its place in the world, its cell if it had one, and the slot.
    Event<Vec3, Ref<Match3BoardPiece>, int> OnWinConditionUpdate;

    void Add(AbstractWinCondition& goal);
    const std::vector<Ref<AbstractWinCondition>>& WinConditions() const { return winConditions; }
    /// The first goal of exactly that class.
    template <class T>
    Ref<T> Get() const {
        for (const Ref<AbstractWinCondition>& goal : winConditions) {
            if (&goal->Type() == &TypeOf<T>()) return goal.As<T>();
        }
        return nullptr;
    }

    /// True for no goals at all.
    bool Check() const;
    void CheckWin();
    /// Reports the win without asking the goals.
    void RaiseOnWinChecked() { OnWinChecked.Raise(); }
    void Pause(bool pause);

    bool IsTargetTile(const NormalTile& tile) const;
    /// The mean of the goals' percentages.
    int CalculateObjectiveProgress() const;
    /// Of the goals that are not met.
    std::vector<std::string> GetLoseReasons() const;

    /// The number of slots.
    int GetNumConditions() const;
    bool IsCompleted(int slot) const;
    AssetRef<Sprite> GetThumbnail(int slot) const;
    Ref<SceneObject> GetExtraTrailPrefab(int slot) const;
    std::string GetNumberLeft(int slot) const;
    int GetNumberTotal(int slot) const;
    std::string GetFormattedNumberLeft(int slot, bool isDisplayingCurrentvalue) const;
    std::string GetObjectiveString(int slot) const;

    /// What flies from this cell to the display is a picture of its own rather than the slot's.
    bool HasSpecialObjectiveTrailThumbnail(const Ref<Match3BoardPiece>& piece) const;
    AssetRef<Sprite> GetObjectiveTrailThumbnail(const Ref<Match3BoardPiece>& piece) const;

private:
    /// A goal, or none, with one of its own slots or trail pictures.
    struct GoalIndex {
        Ref<WinScore> goal;
        int index = 0;
    };

    std::vector<Ref<WinScore>> DisplayedGoals() const;
    GoalIndex FindSlot(int slot) const;
    int FirstSlotOf(const WinScore& goal) const;
    GoalIndex FindTrail(const Ref<Match3BoardPiece>& piece) const;

    std::vector<Ref<AbstractWinCondition>> winConditions;
};
