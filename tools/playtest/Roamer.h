#pragma once

#include <set>

#include "playtest/RandomFingers.h"
#include "playtest/RoamPlaces.h"
#include "playtest/Sight.h"

/// A monkey let loose on the whole game, which every few minutes proves that it can still get back to Play.
class Roamer {
public:
    explicit Roamer(Playtest& game) : game(game), fingers(game) {}

    /// Stops at the first error in the log, and throws `Playtest::Hang` if it gets stuck. A restart after which the
    /// player owns more or less than before throws too.
    void Roam(float seconds);

    int Returns() const { return returns; }
    int Restarts() const { return restarts; }
    /// The paths of the buttons that it aimed at, which show how far it got around.
    const std::set<std::string>& Pressed() const { return pressed; }
    const RoamPlaces& Places() const { return places; }

private:
    struct Whim {
        const char* name;
        float weight;
        void (Roamer::*act)();
    };

    void Act();
    /// The weight of a whim now; most weigh the same anywhere.
    float WeightOf(const Whim& whim) const;
    void Rest();

    void PressButton();
    void PressTwoButtons();
    void HoldButton();
    void TapAnyButton() { fingers.TapAnyButton(); }
    void TapAnywhere() { fingers.TapAnywhere(); }
    void DragAnywhere() { fingers.DragAnywhere(); }
    void TapThing();
    void CarryThing();
    void Rearrange();
    void SwipeAndTap();
    void Pinch();
    void PressBack() { game.PressBack(); }
    void Suspend() { game.Suspend(); }
    void Restart();
    void PlayLevel();
    void AnswerLesson();
    void GoToAnotherRoom();

    std::optional<Vec2> ChooseButton();
    std::optional<Vec2> ChooseThing();

    Playtest& game;
    RandomFingers fingers;
    int returns = 0;
    int restarts = 0;
    std::set<std::string> pressed;
    RoamPlaces places;
};
