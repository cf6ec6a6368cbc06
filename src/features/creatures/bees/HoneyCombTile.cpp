#include "features/creatures/bees/HoneyCombTile.h"

#include "board/turn/InGameSoundEventsHandler.h"
#include "engine/Engine.h"

REGISTER_TYPE(HoneyCombTile, BlockerTile);
REGISTER_TYPE(HoneyCombRenderer, Component);

namespace {

const SoundRow combHit{HoneyCombTile::OnHoneyCombHit, "honeycomb_hit_sfx"};

}  // namespace

bool HoneyCombTile::PreDestroy() {
    OnHoneyCombHit.Raise(*this);
    return false;
}
