/*
 * Runs two props, a bell and a book, that appear on events of the character's clips and copy the
 * progress of the character's animation. Attach must come first, as it stores the animators that
 * CharacterState and Follow read. While a prop is shown, its frame method compares the character's
 * state with the one the prop belongs to, then either hides the prop or sets its animation time.
 */
#include "rooms/characters/CharacterProps.h"

#include "core/extensions/GameObjectExtensions.h"
#include "economy/GameManager.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

REGISTER_TYPE(CharacterProp, Component);
REGISTER_TYPE(OdreysBell, CharacterProp);
REGISTER_TYPE(OdreysBook, CharacterProp);

namespace {

constexpr std::string_view RING_STATE = "RingBell";
constexpr std::string_view READ_STATE = "Read";
constexpr std::string_view IN_GAME_STATE = "InGame";
constexpr std::string_view IN_CASTLE_STATE = "InCastle";

}  // namespace

void CharacterProp::Attach(const Ref<SceneObject>& prefab) {
    characterAnimator = GetComponent<Animator>();
    const Ref<SceneObject> parent = Object().Parent();
    // The copy becomes a sibling of this object, not a child, so the local rotation has to be
    // copied to line the two up.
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
    return (animator.IsInTransition() ? animator.NextState() : animator.CurrentState()).name;
}

void CharacterProp::Follow(std::string_view state) {
    // The time is a fraction of the state's length, so a character at 0.4 puts the prop at 0.4 of
    // its own state, even if the two clips differ in length.
    specialItemAnimator->Play(state, characterAnimator->CurrentState().normalizedTime);
}

void OdreysBell::Describe(TypeBuilder<OdreysBell>& type) {
    type.Field("odreysBellPrefab", &OdreysBell::odreysBellPrefab)
        .Method("OnBellStart", &OdreysBell::OnBellStart)
        .Method("OnBellWake", &OdreysBell::OnBellWake)
        .Method("OnBellEnd", &OdreysBell::OnBellEnd);
}

void OdreysBell::OnFrame() {
    if (!IsShown()) return;
    // A ring that is cut short never comes to its end event.
    if (CharacterState() != RING_STATE) return Hide();
    Follow(RING_STATE);
}

void OdreysBook::Describe(TypeBuilder<OdreysBook>& type) {
    type.Field("odreysBookPrefab", &OdreysBook::odreysBookPrefab)
        .Method("OnBookStart", &OdreysBook::OnBookStart)
        .Method("OnBookEnd", &OdreysBook::OnBookEnd);
}

std::string_view OdreysBook::GetAnim() { return GameManager::IsInGame() ? IN_GAME_STATE : IN_CASTLE_STATE; }

// Hiding the book also puts its animator back into "Idle", its first state.
void OdreysBook::OnLateFrame() {
    if (!IsShown()) return;
    if (CharacterState() != READ_STATE) return Hide();
    Follow(GetAnim());
}
