#pragma once

#include "engine/world/Component.h"

class Animator;

/// The basket's look, with a place for each cone it holds.
class BasketPineConesTileRenderer : public Component {
public:
    /// The place of the cone with that number, from 1; beyond the places, the first again.
    Vec3 GetPineConePosition(int id) const;
    void ShowPineCone(int id);
    void PlayHitAnim();
    void PlayMoveRightAnim();
    void PlayMoveLeftAnim();
    static void PlaySoundTileIntoBasket();
    static void PlaySoundMovementBasket();

    Ref<Animator> anim;
    /// The children named "Pine" and a digit, in order.
    std::vector<Ref<SceneObject>> pines;

private:
    void OnWake() override;
    const Ref<SceneObject>& Pine(int id) const;
    void SetBool(std::string_view name);
};
