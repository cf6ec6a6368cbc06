#pragma once

#include "engine/animation/ClipPlayer.h"

/// Plays its first clip, and then goes round `sequence` for ever, from its second entry on.
class AnimationSequencePlayer : public Component {
public:
    static void Describe(TypeBuilder<AnimationSequencePlayer>& type);

    void PlayAnim(int index);

private:
    void OnWake() override;
    void OnStart() override { PlayAnim(0); }
    void PlayNext();

    std::vector<AssetRef<Clip>> clips;
    std::vector<int> sequence;       ///< Indices into `clips`.
    Ref<SceneObject> animationRoot;  ///< Its first child, unless set.
    std::size_t currentAnimIdx = 0;
    Ref<ClipPlayer> anim;
};
