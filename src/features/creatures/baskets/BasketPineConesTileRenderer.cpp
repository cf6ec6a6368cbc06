/*
 * Finds the basket's cone places among its descendants on waking, and turns cone numbers, which
 * count from 1, into those objects. The position and show calls read the list filled then, and the
 * animation calls set bool parameters on the animator found at the same time.
 */
#include "features/creatures/baskets/BasketPineConesTileRenderer.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"

REGISTER_TYPE(BasketPineConesTileRenderer, Component);

namespace {

// Exactly one digit may follow the word: "Pine3" passes, while "Pine" and "Pine10" fail on their
// length. The cast keeps isdigit defined where char is signed and holds a negative value.
bool IsPinePlace(const std::string& name) {
    return name.size() == 5 && name.starts_with("Pine") && std::isdigit(static_cast<unsigned char>(name.back()));
}

// Walks depth first and adds a parent before its children, so a place's number comes from its
// position in the hierarchy and not from the digit in its name.
void CollectPines(const SceneObject& object, std::vector<Ref<SceneObject>>& pines) {
    for (const Ref<SceneObject>& child : object.Children()) {
        if (IsPinePlace(child->Name())) pines.push_back(child);
        CollectPines(*child, pines);
    }
}

}  // namespace

void BasketPineConesTileRenderer::OnWake() {
    anim = GetComponentInChildren<Animator>(Search::IncludeInactive);
    pines.clear();
    CollectPines(Object(), pines);
}

const Ref<SceneObject>& BasketPineConesTileRenderer::Pine(int id) const {
    // The list must not be empty, since front() would then be undefined; both callers test that
    // first. With 5 places, id 5 gives index 4, while ids 6 and 0 give the first place.
    return id >= 1 && id <= std::ssize(pines) ? pines[id - 1] : pines.front();
}

Vec3 BasketPineConesTileRenderer::GetPineConePosition(int id) const {
    return pines.empty() ? Object().Position() : Pine(id)->Position();
}

void BasketPineConesTileRenderer::ShowPineCone(int id) {
    if (!pines.empty()) Pine(id)->SetActive(true);
}

void BasketPineConesTileRenderer::SetBool(std::string_view name) {
    if (anim) anim->SetBool(name, true);
}

void BasketPineConesTileRenderer::PlayHitAnim() { SetBool("Hit"); }
void BasketPineConesTileRenderer::PlayMoveRightAnim() { SetBool("MoveRight"); }
void BasketPineConesTileRenderer::PlayMoveLeftAnim() { SetBool("MoveLeft"); }
void BasketPineConesTileRenderer::PlaySoundTileIntoBasket() { Sound::Post("sfx_qzv_tile_intobasket"); }
void BasketPineConesTileRenderer::PlaySoundMovementBasket() { Sound::Post("sfx_qzv_tile_basketmovement"); }
