/*
 * Keeps one set of hooks in the world's state, which starts as the plain TutorialHooks, so
 * Current() has an answer before any Install.
 */
#include "ui/TutorialHooks.h"

#include "engine/Engine.h"
#include "save/SaveManager.h"

namespace {

struct InstalledHooks {
    std::unique_ptr<TutorialHooks> hooks = std::make_unique<TutorialHooks>();
};

}  // namespace

TutorialHooks& TutorialHooks::Current() { return *WorldState<InstalledHooks>().hooks; }

// Destroys the hooks held before, so a reference taken earlier from Current() must not be kept
// across this call.
void TutorialHooks::Install(std::unique_ptr<TutorialHooks> hooks) {
    WorldState<InstalledHooks>().hooks = std::move(hooks);
}

// The enum's name is the save key, so HasCompletedTutorial must be asked with that same spelling.
void TutorialHooks::SaveTutorialAsCompleted(TutorialId id, bool isSaved) {
    SaveManager::Instance()->SetBool(EnumName(id), isSaved);
}

bool TutorialHooks::HasCompletedTutorial(const std::string& name) { return SaveManager::Instance()->GetBool(name); }
