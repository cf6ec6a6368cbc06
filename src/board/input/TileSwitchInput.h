#pragma once

#include <functional>

#include "board/grid/BoardCoord.h"
#include "board/tiles/NormalTile.h"
#include "engine/input/Recognizer.h"

/// Turns the player's drags and taps on tiles into swaps.
class TileSwitchInput : public Component {
public:
    /// A drag has a direction and no destination; two taps have a destination, and `Count` for a direction.
    using InputFilterDelegate = std::function<bool(
        const Ref<NormalTile>& selectedTile, const Ref<NormalTile>& destinationTile, TileMoveDirection moveDirection)>;

    static void Describe(TypeBuilder<TileSwitchInput>& type);
    static Ref<TileSwitchInput> Instance() { return instance; }

    static inline Event<bool> OnInputStateChanged;
    /// For a tap that is not on a tile.
    static inline Event<const Gesture&> OnTapGestureRecognized;

    /// The calls nest, and switch the whole object off; `InputHold` pairs them.
    void DisableInput();
    void EnableInput();
    bool IsEnabled() const { return IsActiveAndEnabled(); }

    /// These nest too. Meanwhile drags do nothing, and taps only select.
    void DeactivateDrag() { ++dragLock; }
    void ActivateDrag() { dragLock = std::max(0, dragLock - 1); }

    /// Whether colliders on those layers can be touched.
    void SetInputCollisionLayers(LayerMask layers, bool enable);

    /// A drag that began on something drawn over the board, handed on as if the board had seen it: from where the
    /// finger came down to where it is now.
    void DragFrom(Vec2 startPosition, Vec2 position);

    /// If set, only the swaps that it answers true for are tried.
    InputFilterDelegate InputFilter;

private:
    void OnWake() override { instance = this; }
    void OnStart() override;
    void OnLateFrame() override;

    void OnDragGesture(const Gesture& drag);
    void OnTapGesture(const Gesture& tap);
    void OnForcePressGesture(const Gesture& press);
    bool PassesFilter(const Ref<NormalTile>& selected, const Ref<NormalTile>& destination,
                      TileMoveDirection direction) const;
    void Select(Ref<NormalTile> tile);

    static inline Ref<TileSwitchInput> instance;
    /// Shown on the first tile of a swap by two taps.
    Ref<SceneObject> selectionMarker;
    Ref<NormalTile> tapSelectedTile;
    Ref<NormalTile> forcePressSelectedTile;
    int inputDisableLock = 0;
    int dragLock = 0;
};
