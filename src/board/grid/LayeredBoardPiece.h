#pragma once

#include "board/grid/Match3BoardPiece.h"

class Renderer;
struct LayoutCell;

/// A cell under layers of frost, which loses one for each tile destroyed on it.
class LayeredBoardPiece : public Match3BoardPiece {
public:
    NAMED_MEMBER_ENUM(LayeredBoardPieceType, Frost, Vines);

    static void Describe(TypeBuilder<LayeredBoardPiece>& type);
    /// For a `CellKindRow`: gives the cell the layers that the layout asks for.
    static void SetUpLayers(Match3BoardPiece& piece, const LayoutCell& cell);

    /// As it starts, with the level's count in place.
    static inline Event<LayeredBoardPiece&> OnLayeredBoardPieceInit;
    /// Once for every layer lost; after `OnAllLayersDestroyed` if the last was among them.
    static inline Event<LayeredBoardPiece&> OnNumLayersDecreased;
    /// Once for every rise.
    static inline Event<LayeredBoardPiece&> OnNumLayersIncreased;
    static inline Event<LayeredBoardPiece&> OnAllLayersDestroyed;

    int NumLayers() const { return numLayers; }
    /// Kept between 0 and `materialArraySize`.
    void SetNumLayers(int value);
    void LoseLayer() override { SetNumLayers(numLayers - 1); }
    int FrostTextureIndex() const { return Clamp(frostTextureIndex, 0, materialArraySize - 1); }

    void InitComponent(Match3BoardRenderer& renderer) override;
    void ShowStartAnim() override;
    void SetAnimatorTrigger(std::string_view triggerName);

    /// Vines are layered cells too; only frost counts for a frost goal.
    bool IsFrost() const { return boardPieceType == LayeredBoardPieceType::Frost; }

    LayeredBoardPieceType boardPieceType = LayeredBoardPieceType::Frost;
    // Plans that a feature notes here; the cell does not read them.
    bool willHaveLocked = false;
    bool willHaveOneFrost = false;

protected:
    void OnWake() override;
    void OnStart() override { OnLayeredBoardPieceInit.Raise(*this); }

    virtual void RaiseNumLayersChangedEvent(int oldNumLayers);
    /// The events alone, for a subclass with a look of its own.
    void AnnounceNumLayers(int oldNumLayers);
    /// Shows the loss of a layer.
    virtual void OnAnimationStarted();
    /// For the cell's clip to call as it ends.
    virtual void OnAnimationFinished();
    virtual void SetStateOfPiece(bool state);
    virtual void InitMaterialArray();
    virtual void AwakeBackModel();
    virtual void InitBackModel();
    virtual void UpdateBackModelMaterial(int idx);

    /// With 0, 1, 2 ... appended, the names of the materials for one, two, three ... layers.
    std::string resourcePath = "tile_frosted_mat";
    int materialArraySize = 5;
    std::vector<AssetRef<Material>> materialArray;
    Ref<Renderer> backModel;
    float backModelOffsetZ = 1.5f;
    float modelDestructionDelay = 0.5f;
    int frostTextureIndex = 0;

private:
    void OnTileDestroyedAction(Match3BoardPiece& sender, NormalTile& destroyedTile);
    Routine DelayHideRenderer(float time);

    int numLayers = 1;
};
