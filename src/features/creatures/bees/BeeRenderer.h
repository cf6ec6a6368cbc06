#pragma once

#include "features/creatures/bees/BeeTile.h"

class Bee;

/// The hive's look, with its two bees.
class BeeRenderer : public Component {
public:
    static void Describe(TypeBuilder<BeeRenderer>& type);

    /// Sends the bees off in opposite directions along the line.
    void ConfigureFlyBee(Ref<Match3BoardPiece> cell, BeeTile::BeeMatch matchDirection);

    std::vector<Ref<Bee>> bees;
};
