/*
 * Joins a level's goals into one win check and one row of display slots. Each goal's report makes
 * the list check them all, and the win is raised only when every one is met. Goals that are
 * WinScores may fill several slots, so the slot queries first translate a slot into a goal and an
 * index within it.
 */
#include "board/goals/WinConditionList.h"

#include "board/grid/LayeredBoardPiece.h"
#include "engine/Engine.h"

REGISTER_TYPE(WinConditionList, Component);

void WinConditionList::Add(AbstractWinCondition& goal) {
    goal.OnWinChecked.Subscribe(this, &WinConditionList::CheckWin);
    const Ref<WinScore> displayed = winConditions.emplace_back(goal).As<WinScore>();
    // Every goal takes part in the win check, but only a displayed one added within the first
    // maxSlots goals passes on its status changes. The limit here counts goals, not slots.
    if (!displayed || std::ssize(winConditions) > maxSlots) return;
    displayed->OnStatusChanged.Subscribe(
        this, [this, displayed](const WinScore::WinConditionStatusChangePayload& status) {
            // The goal reports its own index, which is shifted by the slots before it: after a
            // goal with two slots, index 0 becomes slot 2. The shift is worked out at each report,
            // so it follows the slots as they are then.
            OnWinConditionUpdate.Raise(status.position, status.boardPiece, FirstSlotOf(*displayed) + status.index);
        });
}

bool WinConditionList::Check() const {
    // An empty list counts as met, since all_of is true for no elements.
    return std::ranges::all_of(winConditions, [](const Ref<AbstractWinCondition>& goal) { return goal->Check(); });
}

void WinConditionList::CheckWin() {
    if (Check()) RaiseOnWinChecked();
}

void WinConditionList::Pause(bool pause) {
    for (const Ref<AbstractWinCondition>& goal : winConditions) goal->Pause(pause);
}

bool WinConditionList::IsTargetTile(const NormalTile& tile) const {
    return std::ranges::any_of(winConditions,
                               [&](const Ref<AbstractWinCondition>& goal) { return goal->IsTargetTile(tile); });
}

int WinConditionList::CalculateObjectiveProgress() const {
    // Avoids a division by zero below.
    if (winConditions.empty()) return 0;
    int sum = 0;
    for (const Ref<AbstractWinCondition>& goal : winConditions) sum += goal->CalculateObjectiveProgress();
    // Each goal weighs the same, however much it asks for, and the fraction is dropped: 100 and 33
    // give 66. With goals between 0 and 100, the result is 100 only when all of them are.
    return sum / static_cast<int>(winConditions.size());
}

std::vector<std::string> WinConditionList::GetLoseReasons() const {
    std::vector<std::string> reasons;
    for (const Ref<AbstractWinCondition>& goal : winConditions) {
        // Only unmet goals give a reason, in the order they were added.
        if (!goal->Check()) reasons.push_back(goal->GetLoseReason());
    }
    return reasons;
}

std::vector<Ref<WinScore>> WinConditionList::DisplayedGoals() const {
    return SceneObject::CastAll<WinScore>({winConditions.begin(), winConditions.end()});
}

int WinConditionList::GetNumConditions() const {
    int count = 0;
    for (const Ref<WinScore>& goal : DisplayedGoals()) count += goal->NumSlots();
    // Only warns; the full count is still returned.
    if (count > maxSlots) Log::Warning("Maximum number of win conditions is 3!!!!");
    return count;
}

// Walks the goals, taking off the slots of each one passed. With goals of two and one slots, slot
// 2 fails the first, becomes 0 and lands on the second. A negative or too large slot gives an
// empty goal, which callers must test for.
WinConditionList::GoalIndex WinConditionList::FindSlot(int slot) const {
    for (const Ref<WinScore>& goal : DisplayedGoals()) {
        if (slot >= 0 && slot < goal->NumSlots()) return {goal, slot};
        slot -= goal->NumSlots();
    }
    return {};
}

// The reverse of FindSlot for a goal's first slot. A goal that is not among those displayed yields
// the total number of slots.
int WinConditionList::FirstSlotOf(const WinScore& goal) const {
    int slot = 0;
    for (const Ref<WinScore>& earlier : DisplayedGoals()) {
        if (earlier == &goal) break;
        slot += earlier->NumSlots();
    }
    return slot;
}

bool WinConditionList::IsCompleted(int slot) const {
    const auto [goal, index] = FindSlot(slot);
    return goal && goal->IsCompleted(index);
}

// A slot without a goal gives null here, and the getters below likewise fall back to null, an
// empty string or 0.
AssetRef<Sprite> WinConditionList::GetThumbnail(int slot) const {
    const auto [goal, index] = FindSlot(slot);
    return goal ? goal->GetThumbnail(index) : nullptr;
}

Ref<SceneObject> WinConditionList::GetExtraTrailPrefab(int slot) const {
    const auto [goal, index] = FindSlot(slot);
    return goal ? goal->GetExtraTrailPrefab(index) : nullptr;
}

std::string WinConditionList::GetNumberLeft(int slot) const {
    const auto [goal, index] = FindSlot(slot);
    return goal ? goal->GetNumberLeft(index) : "";
}

int WinConditionList::GetNumberTotal(int slot) const {
    const auto [goal, index] = FindSlot(slot);
    return goal ? goal->GetNumberTotal(index) : 0;
}

std::string WinConditionList::GetFormattedNumberLeft(int slot, bool isDisplayingCurrentvalue) const {
    const auto [goal, index] = FindSlot(slot);
    return goal ? goal->GetFormattedNumberLeft(index, isDisplayingCurrentvalue) : "";
}

std::string WinConditionList::GetObjectiveString(int slot) const {
    const auto [goal, index] = FindSlot(slot);
    return goal ? goal->GetSlotObjectiveString(index) : "";
}

// Finds the first displayed goal that has a trail for this piece. The index means different
// things: for frost it is the number of layers left on the piece, otherwise the goal's own index
// for the tile on it. A null piece, or one without a tile that is not frost, finds nothing.
WinConditionList::GoalIndex WinConditionList::FindTrail(const Ref<Match3BoardPiece>& piece) const {
    const Ref<LayeredBoardPiece> layered = piece.As<LayeredBoardPiece>();
    const bool isFrost = layered && layered->IsFrost();
    for (const Ref<WinScore>& goal : DisplayedGoals()) {
        if (isFrost) {
            // Frost is decided by its layers alone; a tile lying on it is not looked at.
            if (goal->HasFrostTrails()) return {goal, layered->NumLayers()};
        } else if (piece && piece->HasTile()) {
            if (const std::optional<int> index = goal->TrailIndexOf(*piece->Tile())) return {goal, *index};
        }
    }
    return {};
}

bool WinConditionList::HasSpecialObjectiveTrailThumbnail(const Ref<Match3BoardPiece>& piece) const {
    return static_cast<bool>(FindTrail(piece).goal);
}

AssetRef<Sprite> WinConditionList::GetObjectiveTrailThumbnail(const Ref<Match3BoardPiece>& piece) const {
    const Ref<LayeredBoardPiece> layered = piece.As<LayeredBoardPiece>();
    // A layered piece other than frost gets no thumbnail, even where FindTrail would match the
    // tile on it.
    if (layered && !layered->IsFrost()) return nullptr;
    const auto [goal, index] = FindTrail(piece);
    return goal ? goal->GetObjectiveTrailThumbnail(index) : nullptr;
}
