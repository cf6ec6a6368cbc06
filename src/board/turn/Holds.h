#pragma once

#include <functional>

class AbstractTile;
class Match3BoardPiece;

/// One count on something that is held, given back when the hold goes out of scope or its owner dies.
/// Keep it in a routine's local variable, or in a `std::optional` or `std::vector` member.
class [[nodiscard]] Hold {
public:
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&& other) noexcept;
    ~Hold() { Release(); }

    /// Lets go early; a second call does nothing.
    void Release();

protected:
    explicit Hold(std::function<void()> release) : release(std::move(release)) {}

private:
    std::function<void()> release;
};

/// Keeps the board from counting as settled, and asks for a settle check on release.
struct BoardHold : Hold {
    BoardHold();
};

/// Keeps the player from swapping.
struct InputHold : Hold {
    InputHold();
};

/// Keeps hints from showing.
struct HintHold : Hold {
    HintHold();
};

/// Keeps tiles from falling into the cell.
struct CellBlock : Hold {
    explicit CellBlock(Match3BoardPiece& cell);
};

/// Keeps tiles from falling out of the cell.
struct CellLock : Hold {
    explicit CellLock(Match3BoardPiece& cell);
};

/// Marks a tile as in use by a feature, so that the others leave it alone.
struct TileLock : Hold {
    explicit TileLock(AbstractTile& tile);
};
