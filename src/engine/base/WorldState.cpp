/*
 * Keeps the clean-ups of the world's state and runs them last in, first out.
 */
#include "engine/base/WorldState.h"

#include <vector>

namespace {
std::vector<void (*)()>& CleanUps() {
    static auto& cleanUps = *new std::vector<void (*)()>;
    return cleanUps;
}
}  // namespace

void Detail::AtWorldEnd(void (*cleanUp)()) { CleanUps().push_back(cleanUp); }

void Detail::RunWorldEndCleanUps() {
    // Each is taken off before its call, since a clean-up may add others.
    while (!CleanUps().empty()) {
        const auto cleanUp = CleanUps().back();
        CleanUps().pop_back();
        cleanUp();
    }
}
