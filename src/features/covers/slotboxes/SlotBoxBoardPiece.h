#pragma once

#include "board/grid/Match3BoardPiece.h"
#include "board/spawning/RuleEntry.h"

class FlyToObjectiveBehavior;
class SpriteRenderer;

/// A cell that shows a colour and shuts over the first tile of that colour (or colour bomb) that comes to rest in it.
/// Boxes stand in sets, a start box and the boxes to its right; a set that is all shut flies to the goal, and each of
/// its boxes opens again on a new colour.
class SlotBoxBoardPiece : public Match3BoardPiece {
public:
    static constexpr std::string_view slotBoxObjectiveIconPrefabPath = "SlotBoxBoardPieceObjectiveIcon";

    static void Describe(TypeBuilder<SlotBoxBoardPiece>& type);

    /// A completed set has reached the objectives, with its start box.
    static inline Event<SlotBoxBoardPiece&> OnResetColors;
    static inline Event<SlotBoxBoardPiece&> OnGlobalSlotBoxOpening;
    static inline Event<SlotBoxBoardPiece&> OnGlobalSlotBoxClosing;
    /// For each colour shown during a spin, and once more for the one it stops on.
    static inline Event<SlotBoxBoardPiece&> OnGlobalSlotBoxChangingColour;
    static inline Event<SlotBoxBoardPiece&> OnGlobalSlotBoxMatchingColour;

    void InitComponent(Match3BoardRenderer& renderer) override;
    bool HasPendingAction() const override { return isChangingColour; }
    /// Tiles only fall into boxes: the player cannot swap them in or out.
    bool PinsTile() const override { return true; }

    /// `None` closes the box; a colour spins it to that colour.
    void ChangeColor(TileColorType colour);
    TileColorType SlotColour() const { return slotColour; }
    void SetSlotColour(TileColorType colour) { ChangeColor(colour); }

    void TryMatchTile(NormalTile& tile);
    /// On a start box: once every box of its set is shut, sends the set off and opens its boxes on new colours.
    void TryResetColors();
    bool AllMatched() const;
    void FindStartPiece();
    void FindConnectedPieces();
    void SetActiveBGColour(int index);
    void ChangeTileStats(NormalTile& tile, bool onSlot);
    void CheckForSeparatingNeed();
    void CreateObjectiveBoxSetAndStartFlyAnim();

    void HandleOnTileEntered(NormalTile& tile);
    void HandleOnTileExit(NormalTile& tile);

    bool IsStartOfSlots() const { return isStartOfSlots; }
    bool CanMatch() const { return canMatch; }
    bool IsChangingColour() const { return isChangingColour; }
    bool IsShrinking(const NormalTile& tile) const;
    const std::vector<Ref<SlotBoxBoardPiece>>& ConnectedSlotBoxes() const { return connectedSlotBoxes; }
    Ref<SlotBoxBoardPiece> StartSlotBox() const { return startSlotBox; }

    bool isStartOfSlots = false;
    bool needsSeparating = false;
    GenericColorType startColour = GenericColorType::Count;
    Vec3 objectiveLabelPosition{6.46f, 0.9f, -2};

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleOnTileChanged(Match3BoardPiece& cell, Ref<NormalTile> tile);
    void HandleOnStartGame();
    void HandleOnFreeFall();
    void HandleOnBoardShuffleFinished();
    void HandleOnTileChangedColor(NormalTile& tile);
    void ChooseFirstColour(const Ref<NormalTile>& tile);
    void ShowOpen(bool open);
    void HandleOnTileBounce(NormalTile& tile);
    Routine ShrinkAfterBounce(Ref<NormalTile> tile);
    Routine HoldWhileFlying(Ref<FlyToObjectiveBehavior> flight);
    Routine WaitForTileAndMatch(Ref<NormalTile> tile);
    Routine Close();
    Routine Spin(TileColorType colour);
    Ref<SlotBoxBoardPiece> SetStart();
    static Ref<SlotBoxBoardPiece> SlotBoxAt(const Ref<Match3BoardPiece>& cell);

    Ref<SpriteRenderer> slotCover;
    Ref<SpriteRenderer> slotBg;
    std::vector<Ref<SlotBoxBoardPiece>> connectedSlotBoxes;
    Ref<SlotBoxBoardPiece> startSlotBox;
    /// By colour; the first is not used.
    std::vector<Ref<SceneObject>> colors;
    bool canMatch = false;
    Ref<SceneObject> glowObject;
    Ref<SceneObject> webObject;
    std::vector<Ref<NormalTile>> tilesModified;
    bool isChangingColour = false;
    bool gameStarted = false;
    TileColorType slotColour = TileColorType::None;
    Ref<SceneObject> objectiveIconPrefab;
    bool isListeningToStart = false;
};
