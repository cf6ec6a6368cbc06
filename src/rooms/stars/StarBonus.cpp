/*
 * Refreshes the coins text from the star total whenever the component is enabled.
 */
#include "rooms/stars/StarBonus.h"

#include "economy/GameManager.h"
#include "rooms/stars/StarMission.h"

REGISTER_TYPE(StarBonus, Component);

void StarBonus::OnEnable() {
    if (text) text->FormatText(StarMission::CoinsPerLevel(GameManager::Instance()->Rooms().totalStars));
}
