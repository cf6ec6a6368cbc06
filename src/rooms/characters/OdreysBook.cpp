/*
 * Shows the book while the character is in the "Read" state, playing the book state that
 * GameManager::IsInGame selects. The clip's events switch the book on and off, and OnLateFrame
 * keeps it in step between them.
 */
#include "rooms/characters/OdreysBook.h"

#include "economy/GameManager.h"
#include "engine/Engine.h"

REGISTER_TYPE(OdreysBook, CharacterProp);

namespace {

constexpr std::string_view READ_STATE = "Read";
constexpr std::string_view IN_GAME_STATE = "InGame";
constexpr std::string_view IN_CASTLE_STATE = "InCastle";

}  // namespace

void OdreysBook::Describe(TypeBuilder<OdreysBook>& type) {
    type.Field("odreysBookPrefab", &OdreysBook::odreysBookPrefab)
        .Method("OnBookStart", &OdreysBook::OnBookStart)
        .Method("OnBookEnd", &OdreysBook::OnBookEnd);
}

std::string_view OdreysBook::GetAnim() { return GameManager::IsInGame() ? IN_GAME_STATE : IN_CASTLE_STATE; }

// Hiding the book also puts its animator back into "Idle", its first state.
void OdreysBook::OnLateFrame() {
    if (!IsShown()) return;
    // Covers a reading that is broken off before OnBookEnd.
    if (CharacterState() != READ_STATE) return Hide();
    Follow(GetAnim());
}
