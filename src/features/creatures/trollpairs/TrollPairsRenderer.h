#pragma once

#include "engine/base/Color.h"
#include "engine/world/Component.h"

class Animator;
class SpriteRenderer;

/// Shows a pair tile's boy or girl, with a glow of the gender's colour.
class TrollPairsRenderer : public Component {
public:
    static void Describe(TypeBuilder<TrollPairsRenderer>& type);

    /// A negative gender is drawn at random; answers the gender shown.
    int SelectGender(int gender);
    void SetFalling(bool value);

    Ref<SceneObject> goMale;
    Ref<SceneObject> goFemale;
    Ref<SpriteRenderer> glow;
    Color femColor{1, 0.5f, 0.6f, 1};
    Color malColor{0.5f, 0.7f, 1, 1};
    Ref<Animator> animator;
    bool isFalling = false;
};
