#pragma once

#include "ui/popups/MessagePopup.h"

/// Asks whether to leave the game.
class QuitPopup : public MessagePopup {
public:
    void OnBackPressed() override;

    /// Whether the back button says yes, so that pressing it twice quits.
    bool doesBackQuit = true;

private:
    void OnStart() override;
    void QuitGame();
};
