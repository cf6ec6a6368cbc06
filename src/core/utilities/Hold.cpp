/*
 * Passes a release step from hold to hold and runs it at most once; the exchanges empty the
 * source, since a moved-from `std::function` may keep its callable.
 */
#include "core/utilities/Hold.h"

#include <utility>

Hold::Hold(Hold&& other) noexcept : release(std::exchange(other.release, nullptr)) {}

Hold& Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        // The count held so far must be given back before its step is overwritten.
        Release();
        release = std::exchange(other.release, nullptr);
    }
    return *this;
}

void Hold::Release() {
    // Emptied before the call, so a step that comes back to `Release` finds nothing to run.
    if (const std::function<void()> step = std::exchange(release, nullptr)) step();
}
