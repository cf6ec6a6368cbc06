/*
 * Records the end of the title's animation as a flag on the SaveManager, which must therefore
 * exist when AnimationEnded is called; nothing here clears the flag again.
 */
#include "app/title/AnimationEventListener.h"

#include "save/SaveManager.h"

REGISTER_TYPE(AnimationEventListener, Component);

void AnimationEventListener::Describe(TypeBuilder<AnimationEventListener>& type) {
    type.Method("AnimationEnded", &AnimationEventListener::AnimationEnded);
}

void AnimationEventListener::AnimationEnded() { SaveManager::Instance()->mainMenuAnimationEnded = true; }
