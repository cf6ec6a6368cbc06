#pragma once

#include "engine/base/NamedEnum.h"

/// What a character may have something to say about. The names are part of the keys of lines and stories.
NAMED_ENUM(CharacterEventType, NEW_ITEM_UNLOCK, WIN, LOSE, BUY_ITEM, BUY_CHARACTER, FIRST_LOGIN, LOG_BACK,
           SECOND_LOG_BACK, INTER_PLAYER, MONOLOGUE, OUT_LIVES, FURNITURE_IDLE, NEW_ITEM_UNLOCK_HINT, STAR_START_ROOM,
           STAR_END01_ROOM, STAR_END02_ROOM, STAR_END03_ROOM, CLICK_BEAUTY_METER, SHOW_TOASTER, SHOW_GAME_LOOP, COUNT);

/// Whether each room has a story of its own for it.
inline bool IsRoomSpecific(CharacterEventType type) {
    using enum CharacterEventType;
    return type == STAR_START_ROOM || type == STAR_END01_ROOM || type == STAR_END02_ROOM || type == STAR_END03_ROOM;
}
