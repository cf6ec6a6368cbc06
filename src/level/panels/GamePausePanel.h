#pragma once

#include "engine/world/Component.h"

/// Opens the pause panel.
class GamePauseButton : public Component {
public:
    static void Describe(TypeBuilder<GamePauseButton>& type);

    void PauseButton();
};

/// Lets the player go on with the level, or leave it.
class GamePausePanel : public Component {
public:
    static void Describe(TypeBuilder<GamePausePanel>& type);

    void OnResume();
    void OnClose();
    void OnExit();

private:
    void OnEnable() override;
};
