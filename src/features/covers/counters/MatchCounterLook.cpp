/*
 * Each late frame turns the share of matches counted so far into an index into the pictures, and
 * touches the dial only when that index changes.
 */
#include "features/covers/counters/MatchCounterLook.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "features/covers/counters/MatchCounterBoardPiece.h"

REGISTER_TYPE(MatchCounterLook, Component);

void MatchCounterLook::Describe(TypeBuilder<MatchCounterLook>& type) {
    type.Field("fillPictures", &MatchCounterLook::fillPictures).Field("dial", &MatchCounterLook::dial);
}

void MatchCounterLook::OnWake() { counter = GetComponentInParent<MatchCounterBoardPiece>(); }

void MatchCounterLook::OnLateFrame() {
    if (!counter || !dial || fillPictures.empty()) return;
    const int last = static_cast<int>(fillPictures.size()) - 1;
    const int limit = counter->MatchesLimit();
    // The division rounds down: with 5 pictures and a limit of 10, a count of 9 gives 9 * 4 / 10 =
    // 3, so the last picture waits for the full 10.
    const int picture = limit <= 0 ? last : Clamp(counter->MatchesCount() * last / limit, 0, last);
    if (std::exchange(shown, picture) != picture) dial->sprite = fillPictures[picture];
}
