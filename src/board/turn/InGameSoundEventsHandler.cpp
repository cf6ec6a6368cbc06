/*
 * Subscribes the registered sound rows to their events, with the handler as owner.
 */
#include "board/turn/InGameSoundEventsHandler.h"

#include "engine/Engine.h"

REGISTER_TYPE(InGameSoundEventsHandler, Component);

std::vector<std::function<void(Component&)>>& SoundRow::All() {
    // Being local to the function, the list exists as soon as the first row registers, whichever
    // source file is initialised first.
    static std::vector<std::function<void(Component&)>> rows;
    return rows;
}

void InGameSoundEventsHandler::RegisterSoundEvents() {
    for (const auto& subscribe : SoundRow::All()) subscribe(*this);
}
