#pragma once

#include <optional>

#include "board/grid/Match3BoardPiece.h"
#include "board/turn/Holds.h"
#include "engine/world/Component.h"

class Collider;

/// The creature that a hit basket sends out: it jumps to its carrot's cell, drops the carrot there, and runs off the
/// board along that row, clearing what it passes.
class FrimblyEffect : public Component {
public:
    enum class FrimblyDirection { left = 0, right = 1 };

    /// One of its models, and the way it faces.
    struct FrimblyFBX {
        static void Describe(TypeBuilder<FrimblyFBX>& type);

        FrimblyDirection direction = FrimblyDirection::left;
        Ref<SceneObject> frimblyRoot;
    };

    static constexpr int MIN_LIMIT_BOARD = 0;
    /// The edge column on the right: the board's last, whatever its width.
    static int MaxLimitBoard();

    static void Describe(TypeBuilder<FrimblyEffect>& type);

    static inline Event<> OnFrimblyRunAwayFinished;

    static FrimblyDirection GetDirection(const Match3BoardPiece& from, const Match3BoardPiece& to);
    /// The seconds of the jump and the scale it swells to on the way, by the cells it covers.
    static std::pair<float, float> JumpOf(int distance);

    /// Holds the board from now until it has run off, or dies.
    void StealCarrot(Ref<Match3BoardPiece> from, Ref<Match3BoardPiece> to, int distance,
                     std::function<void(Match3BoardPiece&)> onSuccess);
    void RunAway(Ref<Match3BoardPiece> carrotBp);
    /// While its trigger is live.
    bool IsRunning() const;

    std::vector<FrimblyFBX> frimblesFbxs;
    Ref<SceneObject> carrotMoving;
    Ref<Collider> trigger;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Routine Jump(Ref<Match3BoardPiece> to, int distance, std::function<void(Match3BoardPiece&)> onSuccess);
    Routine Run(Ref<Match3BoardPiece> carrotBp);
    void Show(size_t index);
    void Fire(std::string_view trigger) const;

    size_t currentFrimbly = 0;
    std::optional<BoardHold> runHold;
};
