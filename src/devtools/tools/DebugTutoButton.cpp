/*
 * Each frame, the tutorial manager's state is turned into one line of text and written to the
 * Label on the same object.
 */
#include "devtools/tools/DebugTutoButton.h"

#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "tutorials/TutorialManager.h"

REGISTER_TYPE(DebugTutoButton, Component);

std::string DebugTutoButton::Text() {
    const Ref<TutorialManager> tutorials = TutorialManager::Instance();
    const Ref<Tutorial> current = tutorials ? tutorials->GetCurrentTutorial() : nullptr;
    // The null check on current also guards the dereferences below, even when IsInTutorial() is
    // true.
    if (!tutorials || !tutorials->IsInTutorial() || !current) return "NOT IN TUTORIAL";
    return fmt::format("TUTO: {}, STEP: {}", EnumName(current->Id()), current->NextStep());
}

void DebugTutoButton::UpdateText() {
    if (const Ref<Label> label = GetComponent<Label>(); label && Object().IsActive()) label->SetText(Text());
}
