#pragma once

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

/// The hand bell with which Odrey wakes the others.
class OdreysBell : public CharacterProp {
public:
    static void Describe(TypeBuilder<OdreysBell>& type);

    // Events of the ringing clip.
    void OnBellStart() { Show(); }
    void OnBellWake() {}
    void OnBellEnd() { Hide(); }

private:
    void OnStart() override { Attach(odreysBellPrefab); }
    void OnFrame() override;

    Ref<SceneObject> odreysBellPrefab;
};

/// The book that Odrey reads.
class OdreysBook : public CharacterProp {
public:
    static void Describe(TypeBuilder<OdreysBook>& type);
    /// The book's own state while it is read.
    static std::string_view GetAnim();

    // Events of the reading clip.
    void OnBookStart() { Show(); }
    void OnBookEnd() { Hide(); }

private:
    void OnStart() override { Attach(odreysBookPrefab); }
    void OnLateFrame() override;

    Ref<SceneObject> odreysBookPrefab;
};
