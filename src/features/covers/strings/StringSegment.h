#pragma once

#include "board/tiles/NormalTile.h"
#include "engine/base/NamedEnum.h"

class LayeredBoardPiece;
class Match3BoardPiece;
class TileStringGift;

namespace FollowTheString {

/// A side of a cell.
NAMED_ENUM(Direction, Top = 1, Right = 2, Left = 4, Bottom = 8, None = 22);

/// Which model draws a segment.
NAMED_ENUM(ResourceIndex, None = -1, Line = 0, Left = 1, Right = 2, Knot = 3, KnotFlipped = 4);

/// A segment model and its turn about the forward axis, in degrees.
struct ResourceInfo {
    ResourceIndex resourceIndex = ResourceIndex::None;
    float rotation = 0;

    /// The name of the model's template.
    std::string GetResourcePath() const;
};

/// The piece of a string that crosses one cell, from the side where it enters to the side where it leaves; it may
/// hide a gift, which comes out when a tile on its cell is destroyed with no frost and no special tile in the way.
class StringSegment : public Component {
public:
    static void Describe(TypeBuilder<StringSegment>& type);

    bool HasGift() const { return hasGift; }
    void SetHasGift(bool value);

    void TryToAwardGift();
    void SpawnStringGiftTile();
    /// A tile whose kind is not plain stands in the gift's way.
    static bool IsBlocker(const AbstractTile& tile);
    /// The cell's link on that side; −1 for none.
    static int GetLinkFromDirection(Direction direction);
    void LoadVisualResource();
    void FindNeighboringSegments();

    Direction start = Direction::None;
    Direction end = Direction::None;
    int giftModelIndex = 0;

    bool HasBlocker() const { return hasBlocker; }
    bool HasFrost() const { return hasFrost; }
    Ref<StringSegment> Previous() const { return previous; }
    Ref<StringSegment> Next() const { return next; }
    Ref<Match3BoardPiece> Owner() const { return owner; }
    Ref<SceneObject> Model() const { return modelGameObject; }
    Ref<TileStringGift> Gift() const { return gift; }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<StringSegment> SegmentAt(Direction side) const;
    void ListenToCell();
    void StopListening();
    void OnTileChanged(Match3BoardPiece& cell, Ref<NormalTile> tile);
    void OnTileDestroyed(Match3BoardPiece& cell, NormalTile& tile);
    void OnAllLayersDestroyed(LayeredBoardPiece& cell);
    Routine AwardAfterDestroy(Ref<NormalTile> destroyed);

    bool hasGift = false;
    bool hasBlocker = false;
    bool hasFrost = false;
    bool isListening = false;
    Ref<Match3BoardPiece> owner;
    Ref<StringSegment> previous;
    Ref<StringSegment> next;
    Ref<SceneObject> modelGameObject;
    Ref<SceneObject> modelTransform;
    Ref<TileStringGift> gift;
};

}  // namespace FollowTheString
