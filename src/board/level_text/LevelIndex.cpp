/*
 * Sorts level indices into types by the range they fall in, and derives from an index its number
 * within the type and the path its level file name starts with. A negative index stands for the
 * blackboard's current absolute level.
 */
#include "board/level_text/LevelIndex.h"

#include <fmt/format.h>

#include "scenes/BrimoraBlackboard.h"

namespace LevelIndex {
namespace {

int Resolve(int rawIndex) { return rawIndex < 0 ? BrimoraBlackboard::Instance()->AbsoluteLevel() : rawIndex; }

}  // namespace

LevelType GetLevelType(int rawIndex) {
    // The tests run from the highest base down, since an index above one base is also above the
    // lower ones.
    const int index = Resolve(rawIndex);
    if (index >= adventcalendarLevelIdxBase) return LevelType::AdventCalendar;
    if (index >= unlockGateLevelIdxBase) return LevelType::UnlockGate;
    return index >= challengeLevelIdxBase ? LevelType::Challenge : LevelType::Normal;
}

int RealLevelIdx(int rawIndex) {
    const int index = Resolve(rawIndex);
    switch (GetLevelType(index)) {
        case LevelType::UnlockGate: return index % unlockGateLevelPackIdxBase;
        case LevelType::AdventCalendar: return index - adventcalendarLevelIdxBase;
        // Challenge levels come here too and keep their full index, base included.
        default: return index;
    }
}

std::string BaseLevelPathName(int rawIndex) {
    const int index = Resolve(rawIndex);
    switch (GetLevelType(index)) {
        case LevelType::UnlockGate:
            return fmt::format("Game/Levels/UnlockGate/Gate{}/Level",
                               index % unlockGateLevelIdxBase / unlockGateLevelPackIdxBase);
        case LevelType::AdventCalendar: return "Game/Levels/AdventCalendar/Level";
        default: return "Game/Levels/Level";
    }
}

}  // namespace LevelIndex
