#pragma once

#include <memory>
#include <vector>

#include "board/tiles/TileType.h"
#include "board/tiles/TilesInteractionSystem.h"
#include "engine/assets/Asset.h"

class BoardData;
class Collider;
class Match3BoardPiece;
class Match3BoardRenderer;
class NormalTile;
class Sprite;

using TileList = std::vector<Ref<NormalTile>>;

/// The part of a tile that belongs to a cell, can be moved and can be destroyed; every tile is a `NormalTile`.
class AbstractTile : public Component {
public:
    static void Describe(TypeBuilder<AbstractTile>& type);

    static inline Event<NormalTile&> OnTileTap;
    static inline Event<NormalTile&> OnTileMovingChanged;
    static inline Event<NormalTile&> OnForcePressStart;
    static inline Event<NormalTile&, float> OnForcePress;
    static inline Event<NormalTile&> OnForcePressEnd;
    // Around a change of cell; each after the tile's own event.
    static inline Event<NormalTile&> OnGlobalBoardPieceWillChange;
    static inline Event<NormalTile&> OnGlobalBoardPieceChanged;
    Event<NormalTile&> OnBoardPieceWillChange;
    Event<NormalTile&> OnBoardPieceChanged;

    /// Once, after waking: at once in play, and at set-up when all first tiles have been made.
    virtual void InitComponent() {}
    virtual void ShowStartAnim() {}
    virtual AssetRef<Sprite> Thumbnail() const = 0;

    /// Hits the tile. It may be indestructible or on its way out already, or take the hit and stay.
    void Destroy();
    /// Answers whether the tile goes; one with layers left takes one off and refuses.
    virtual bool PreDestroy();
    /// Takes the tile off its cell and destroys its object.
    virtual void TileDestroy(bool useEffect);

    virtual bool CanMoveAt(const Ref<Match3BoardPiece>& targetBoardPiece) const;
    /// Also asks whether the tile is enabled and whether its cell pins it.
    bool IsUserMoveable() const;
    bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool value);
    bool IsDestroying() const { return isDestroying; }
    void SetIsDestroying(bool value) { isDestroying = value; }

    // A lock that spans time is best taken with `TileLock`.
    void Lock() { ++lockCount; }
    void Unlock(bool force = false) { lockCount = force || lockCount == 0 ? 0 : lockCount - 1; }
    bool IsLocked() const { return lockCount > 0; }

    /// The last cell that it was given to, even if another tile has taken that since.
    const Ref<Match3BoardPiece>& BoardPiece() const { return boardPiece; }
    void SetBoardPiece(Ref<Match3BoardPiece> cell);
    /// Without the events.
    void SetBoardPieceRef(Ref<Match3BoardPiece> cell) { boardPiece = std::move(cell); }
    /// Its cell still holds it.
    bool IsOnItsCell() const;
    /// Alive, not being destroyed, and on its cell.
    bool IsInPlace() const { return IsAlive() && !isDestroying && IsOnItsCell(); }
    /// Empties its cell if that still holds it.
    void LeaveCell();
    /// None until it has a cell.
    Ref<BoardData> Board() const;

    Vec3 WorldPosition() const { return Object().Position(); }
    void SetWorldPosition(Vec3 position) { Object().SetPosition(position); }
    Vec3 LocalPosition() const { return Object().LocalPosition(); }
    void SetLocalPosition(Vec3 position) { Object().SetLocalPosition(position); }

    TileType Class() const { return Type(); }
    /// The row of the tag table that the tile goes by; a family of classes can share one.
    virtual TileSpawnType InteractionKind() const { return Class().Kind(); }
    bool HasTag(TilesInteractionTag tag) const { return interactionInfo && interactionInfo->ContainsTag(tag); }

    virtual void RaiseEventTileTap() { OnTileTap.Raise(Self()); }
    virtual void RaiseEventTileMovingChanged() { OnTileMovingChanged.Raise(Self()); }
    void RaiseEventForcePressStart() { OnForcePressStart.Raise(Self()); }
    void RaiseEventForcePress(float pressure) { OnForcePress.Raise(Self(), pressure); }
    void RaiseEventForcePressEnd() { OnForcePressEnd.Raise(Self()); }

    bool isUserMoveable = true;
    bool isDestructible = true;
    int numPoints = 0;
    Ref<Match3BoardRenderer> boardRenderer;
    Ref<Collider> cachedCollider;
    std::shared_ptr<TilesInteractionInfo> interactionInfo;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    friend class Match3Tile;
    AbstractTile() = default;
    NormalTile& Self();

    Ref<Match3BoardPiece> boardPiece;
    bool isMoving = false;
    bool isDestroying = false;
    int lockCount = 0;
};
