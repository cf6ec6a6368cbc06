#pragma once

#include <string>
#include <string_view>

#include "engine/world/Component.h"

class Animator;

/// Base of the things that a character takes out for one animation; it sits beside the character's animator.
class CharacterProp : public Component {
protected:
    /// Puts a hidden copy beside the character's model.
    void Attach(const Ref<SceneObject>& prefab);
    bool IsShown() const { return prop && prop->IsActiveSelf(); }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// The state that the character is in, or else fading into.
    std::string CharacterState() const;
    /// Holds the prop's state of that name as far along as the character's own is.
    void Follow(std::string_view state);

private:
    void SetShown(bool isShown);

    Ref<SceneObject> prop;
    Ref<Animator> characterAnimator;
    Ref<Animator> specialItemAnimator;
};
