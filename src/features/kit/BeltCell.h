#pragma once

#include "board/grid/Match3BoardPiece.h"

/// What a cell of a conveyor belt tells the families that stand on several cells: a belt would tear them in two.
class BeltCell {
public:
    /// The layout's cell kind; the digit after it is the direction.
    static constexpr int cellKind = 2;

    static bool IsBelt(const Match3BoardPiece* cell) { return dynamic_cast<const BeltCell*>(cell) != nullptr; }
    template <class T>
    static bool IsBelt(const Ref<T>& cell) {
        return IsBelt(cell.Get());
    }

protected:
    ~BeltCell() = default;
};
