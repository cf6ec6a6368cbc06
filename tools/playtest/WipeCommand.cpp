#include "economy/GameManager.h"
#include "playtest/Command.h"
#include "scenes/GameContext.h"

namespace {

/// Rubs to and fro, from the top of the screen down, until a new room's dust or frost has gone.
void Wipe(Playtest& game, const Arguments&, Json&) {
    constexpr int maxStrokes = 16;
    constexpr float strokeSeconds = 0.6f;
    game.WaitUntil(
        [] {
            if (!GameManager::IsInCastle()) return false;
            return GameManager::Instance()->IsLoaded() && !GameContext::Instance()->IsLoadingScene();
        },
        "a room");

    for (int stroke = 0; !GameManager::Instance()->IsRoomDusted(); ++stroke) {
        if (stroke == maxStrokes) throw std::runtime_error("the room is still covered");
        const float height = 0.85f - 0.7f * stroke / maxStrokes;
        Vec2 from = Screen::Size() * Vec2(0.15f, height);
        Vec2 to = Screen::Size() * Vec2(0.85f, height);
        if (stroke % 2 == 1) std::swap(from, to);
        game.Drag(from, to, strokeSeconds);
    }
}

const Command wipeCommand{"wipe", "", Wipe};

}  // namespace
