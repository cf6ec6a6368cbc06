#pragma once

#include "engine/world/Component.h"

/// Keeps the label beside it showing the score.
class GameScoreLabel : public Component {
public:
    void UpdateScore() const;

private:
    void OnEnable() override { UpdateScore(); }
    void OnStart() override;
};
