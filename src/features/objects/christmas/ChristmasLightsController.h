#pragma once

#include "board/grid/Match3BoardPiece.h"

class ChristmasLightTile;

/// Has the lights flash one after another in their order, each once the one before is on.
class ChristmasLightsController : public Component {
public:
    /// Those still to switch on, in order; the first flashes.
    CellList lightsToSwitchOn;
    Ref<Match3BoardPiece> NextLight() const { return nextLight; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleOnStartGame();
    void CleanNextLights();
    void FlashingNextLight();
    void HandleOnChristmasLightSwitchOn(ChristmasLightTile& light);

    Ref<Match3BoardPiece> nextLight;
};
