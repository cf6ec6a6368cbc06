#pragma once

#include "engine/world/Component.h"

/// A card of the shop. Cards are pooled, so each can be brought up to date with what it stands for.
class ShopButton : public Component {
public:
    virtual void UpdateUI() = 0;
};
