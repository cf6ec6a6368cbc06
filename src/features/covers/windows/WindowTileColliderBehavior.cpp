/*
 * Passes the lines and blasts that enter one side's sensor on to the window as hits on that side.
 * What has already hit is remembered in the window, which its sensors share, so a collider that
 * crosses two sides costs one hit point.
 */
#include "features/covers/windows/WindowTileColliderBehavior.h"

#include "board/effects/TileBombDestroyEffect.h"
#include "board/effects/WinterchillEffect.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"

REGISTER_TYPE(WindowTileColliderBehavior, Component);

void WindowTileColliderBehavior::Describe(TypeBuilder<WindowTileColliderBehavior>& type) {
    type.Field("colliderPos", &WindowTileColliderBehavior::colliderPos);
}

void WindowTileColliderBehavior::OnWake() { owner = GetComponentInParent<WindowTile>(); }

void WindowTileColliderBehavior::OnTriggerEnter(Collider& other) {
    if (!owner || owner->HasBeenHitBy(other) || !owner->IsActive()) return;
    owner->RecordHit(other);
    // The effect component is looked for on the parent of the object that carries the collider.
    const Ref<SceneObject>& effect = other.Object().Parent();
    if (!effect) return;
    if (const Ref<WinterchillEffect> line = effect->GetComponent<WinterchillEffect>()) {
        // One line that passes two sides hits once.
        if (const NormalTile* launcher = line->owner.Get()) {
            if (owner->WasHitByLine(*launcher)) return;
            owner->RecordLineHit(*launcher);
        }
        // A line without a launcher is told apart by its colliders alone.
        owner->HitWindowTile(colliderPos);
    } else if (effect->GetComponent<TileBombDestroyEffect>()) {
        owner->HitWindowTile(colliderPos);
    }
}
