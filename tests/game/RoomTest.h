#pragma once

#include "economy/GameManager.h"
#include "game/GameTest.h"

/// A test that begins in a new player's first room, with its dust already wiped away and its lessons behind it.
class RoomTest : public GameTest {
protected:
    void SetUp() override { EnterCastle(); }
    void TearDown() override { game.reset(); }

    /// A second call is a restart with the same save. `atTitle` runs before Play is pressed.
    void EnterCastle(const Callback& atTitle = {}, std::optional<UtcTime> clock = {});
    void WaitForRoom();

    /// Taps it as soon as it shows, and lets the screen answer.
    void Tap(std::string_view object);
    /// Lets its panel slide in first.
    void Press(std::string_view button);
    /// True if it was the first that showed.
    bool WaitForEither(std::string_view first, std::string_view second);
    /// From the objective panel to past the win panel, trying again as often as it takes; `what` names the level in
    /// the failure. `onPanel` looks at the objective panel before each try.
    void WinOnBoard(std::string_view what, int mostTries, const Callback& onPanel = {});
    /// From the room, to the shop's page of that room.
    void OpenRoomPage();
    /// Scrolls the open page to the item's card, and taps it.
    void TapCard(std::string_view itemId);
    /// Scrolls the list that holds it until it shows, and taps it.
    void TapInList(std::string_view object);
    /// From the room, up to the moment at which the beauty has flown into the meter.
    void Buy(std::string_view itemId);
    void WaitForMeter();

    static GameManager& Player() { return *GameManager::Instance(); }
    static bool Shows(std::string_view object);
    /// Of a visible label.
    static std::string TextOf(std::string_view label);

    TempFolder saveFolder;
};
