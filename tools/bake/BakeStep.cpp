/*
 * Collects the registered steps in one list and picks for a file the matching step with the
 * longest suffix; at equal length, one bound to a folder wins.
 */
#include "bake/BakeStep.h"

#include <utility>

namespace {

// A static inside the function is made at its first use, so RegisterStep objects in other sources
// can add to the list during static initialization, in any order.
std::vector<BakeStep>& Steps() {
    static std::vector<BakeStep> steps;
    return steps;
}

std::pair<size_t, bool> Precedence(const BakeStep& step) { return {step.suffix.size(), !step.folder.empty()}; }

}  // namespace

RegisterStep::RegisterStep(BakeStep step) { Steps().push_back(std::move(step)); }

const BakeStep* FindStep(const SourceFile& file) {
    const BakeStep* best = nullptr;
    for (const BakeStep& step : Steps()) {
        const bool applies =
            file.path.string().ends_with(step.suffix) && (step.folder.empty() || step.folder == file.Folder(0));
        if (applies && (best == nullptr || Precedence(step) > Precedence(*best))) {
            best = &step;
        }
    }
    return best;
}
