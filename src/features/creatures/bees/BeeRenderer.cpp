/*
 * Sends the hive's two bees off in opposite directions along a column or a row. The directions are
 * set before FlyHoneyBee is called, because that call reads them to choose the edge cell and the
 * animation.
 */
#include "features/creatures/bees/BeeRenderer.h"

#include "engine/Engine.h"
#include "features/creatures/bees/Bee.h"

REGISTER_TYPE(BeeRenderer, Component);

void BeeRenderer::Describe(TypeBuilder<BeeRenderer>& type) { type.Field("bees", &BeeRenderer::bees); }

void BeeRenderer::ConfigureFlyBee(Ref<Match3BoardPiece> cell, BeeTile::BeeMatch matchDirection) {
    // Both bees[0] and bees[1] are used below, so a hive set up with fewer sends none.
    if (bees.size() < 2) return;
    switch (matchDirection) {
        case BeeTile::BeeMatch::vertical:
            bees[0]->currentDirection = Bee::BeeDirection::up;
            bees[1]->currentDirection = Bee::BeeDirection::down;
            break;
        case BeeTile::BeeMatch::horizontal:
            bees[0]->currentDirection = Bee::BeeDirection::left;
            bees[1]->currentDirection = Bee::BeeDirection::right;
            break;
        default: Log::Error("ERROR: DEFAULT DIRECTION MATCH"); break;
    }
    for (const Ref<Bee>& bee : bees) bee->FlyHoneyBee(cell, 0);
}
