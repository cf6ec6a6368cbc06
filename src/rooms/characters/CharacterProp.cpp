/*
 * Places a copy of a prefab next to the character's model and keeps its animation in step with the
 * character's animator. Attach fills the three references that the other methods use, so a derived
 * class calls it before CharacterState or Follow.
 */
#include "rooms/characters/CharacterProp.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

REGISTER_TYPE(CharacterProp, Component);

void CharacterProp::Attach(const Ref<SceneObject>& prefab) {
    characterAnimator = GetComponent<Animator>();
    const Ref<SceneObject> parent = Object().Parent();
    prop = Instantiate(prefab, parent);
    prop->SetLocalPosition(Vec3(0));
    prop->SetLocalRotation(Object().LocalRotation());
    prop->SetLocalScale(Vec3(1));
    Quarvel::Core::Extensions::GameObjectExtensions::SetLayerRecursively(*prop, parent->Layer());
    specialItemAnimator = prop->GetComponentInChildren<Animator>();
    Hide();
}

void CharacterProp::SetShown(bool isShown) {
    if (prop) prop->SetActive(isShown);
}

std::string CharacterProp::CharacterState() const {
    const Animator& animator = *characterAnimator;
    // A fade counts as its target state at once: halfway from A to B the answer is already B.
    return (animator.IsInTransition() ? animator.NextState() : animator.CurrentState()).name;
}

void CharacterProp::Follow(std::string_view state) {
    specialItemAnimator->Play(state, characterAnimator->CurrentState().normalizedTime);
}
