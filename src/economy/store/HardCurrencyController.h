#pragma once

#include "engine/Engine.h"

/// A room's button that asks for the crystal shop.
class HardCurrencyController : public Component {
public:
    static void Describe(TypeBuilder<HardCurrencyController>& type);

    void OpenPopup();
};
