#pragma once

#include <string_view>

#include "rooms/characters/CharacterProp.h"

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
