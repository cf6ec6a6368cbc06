#include "playtest/WayToPlay.h"

#include <fmt/ranges.h>

#include "economy/GameManager.h"
#include "engine/widgets/Button.h"
#include "playtest/Command.h"
#include "playtest/LevelSight.h"
#include "playtest/Sight.h"
#include "scenes/GameContext.h"
#include "tutorials/TutoStep.h"
#include "tutorials/TutorialManager.h"

namespace {

constexpr float secondsBetweenTouches = 0.5f;

/// The ends of the paths of the buttons that lead towards the room, the most useful first. A lesson may leave a lost
/// level nothing but its Retry, and the level its Pause.
constexpr std::string_view waysOn[] = {
    "PlayButton", "Play", "Exit", "GiveUp", "No", "Cancel", "Close", "Ok", "Back", "Pause", "AgeSlider", "Retry",
};

/// The button that a lesson asks for is pressed, as a new player would, also once its bubble has been tapped away.
std::optional<Vec2> ButtonThatALessonShows(const std::vector<Sight::Target>& buttons) {
    const std::shared_ptr<TutoStep> step = LessonUnderWay();
    if (!step || !step->buttonToClick) return std::nullopt;
    for (const Sight::Target& button : buttons) {
        if (button.object == &step->buttonToClick->Object()) return button.point;
    }
    return std::nullopt;
}

/// A lesson may ask for a button that the player has scrolled out of its list; a player scrolls it back. Answers
/// whether it did.
bool ScrollToTheButtonThatALessonShows(Playtest& game) {
    const std::shared_ptr<TutoStep> step = LessonUnderWay();
    if (!step || !step->buttonToClick || !step->buttonToClick->Object().IsActive()) return false;
    const Ref<Widget> button = step->buttonToClick->Object().GetComponent<Widget>();
    if (!button || Sight::VisiblePart(*button)) return false;
    for (Ref<SceneObject> above = button->Object().Parent(); above; above = above->Parent()) {
        const Ref<Widget> frame = above->GetComponent<Widget>();
        if (!frame || !frame->clips || !Sight::VisiblePart(*frame)) continue;
        const Rect view = frame->ScreenRect();
        const Vec2 away = view.Center() - button->ScreenRect().Center();
        const Vec2 stroke = glm::clamp(away, -view.Size() / 3.0f, view.Size() / 3.0f);
        game.Drag(view.Center() - stroke / 2.0f, view.Center() + stroke / 2.0f, 0.3f);
        return true;
    }
    return false;
}

std::optional<Vec2> ButtonThatLeadsOn() {
    const std::vector<Sight::Target> buttons = Sight::UsableButtons();
    if (const std::optional<Vec2> shown = ButtonThatALessonShows(buttons)) return shown;
    for (const std::string_view name : waysOn) {
        // A level's own Play leads away from the room.
        if (name == "Play" && GameManager::IsInGame()) continue;
        for (const Sight::Target& button : buttons) {
            if (button.object->Name() == name) return button.point;
        }
    }
    // A popup that closes only once one of its choices is taken, as the daily plates.
    for (const Sight::Target& button : buttons) {
        const std::string path = button.object->Path();
        if (path.find("Popup(Clone)/") != std::string::npos && !path.starts_with("TutorialMessagePopup")) {
            return button.point;
        }
    }
    return std::nullopt;
}

bool WayToPlayIsLoading() { return !GameContext::Exists() || GameContext::Instance()->IsLoadingScene(); }

void TakeStep(Playtest& game) {
    if (ScrollToTheButtonThatALessonShows(game)) return;
    if (const std::optional<Vec2> button = ButtonThatLeadsOn()) {
        game.Tap(*button);
    } else if (GameManager::IsInCastle() && !GameManager::Instance()->IsRoomDusted()) {
        Json unused;
        Command::Run(game, "wipe", unused);
    } else {
        game.Tap(Screen::Size() * Vec2(0.5f, 0.02f));  // for whatever goes away at a touch
    }
}

std::string DescribeScreen() {
    std::vector<std::string> paths;
    for (const Sight::Target& button : Sight::UsableButtons()) paths.push_back(button.object->Path());
    const Ref<Tutorial> lesson =
        TutorialManager::Exists() ? TutorialManager::Instance()->GetCurrentTutorial() : Ref<Tutorial>();
    const std::string during = lesson ? fmt::format(", during the lesson {}", EnumName(lesson->Id())) : "";
    return fmt::format("state \"{}\", usable buttons [{}]{}", LevelSight::State(), fmt::join(paths, ", "), during);
}

void Play(Playtest& game, const Arguments&, Json& answer) { answer.Set("started", FindWayToPlay(game)); }

const Command wayToPlayCommand{"play", "", Play};

}  // namespace

std::shared_ptr<TutoStep> LessonUnderWay() {
    if (!TutorialManager::Exists()) return nullptr;
    const Ref<Tutorial> tutorial = TutorialManager::Instance()->GetCurrentTutorial();
    return tutorial ? tutorial->GetCurrentStep() : nullptr;
}

bool FindWayToPlay(Playtest& game) {
    const double deadline = Time::Unscaled() + Playtest::patienceSeconds;
    for (bool hasSeenRoom = false; !hasSeenRoom || !GameManager::IsInGame(); game.Wait(secondsBetweenTouches)) {
        if (game.HasQuit()) throw std::runtime_error("the game quit on the way to Play");
        if (Time::Unscaled() > deadline) throw Playtest::Hang("found no way to Play: " + DescribeScreen());
        if (WayToPlayIsLoading()) continue;
        if (!Sight::FindVisible("EndOfContentRedirectPopup").empty()) return false;
        hasSeenRoom = hasSeenRoom || GameManager::IsInCastle();
        TakeStep(game);
    }
    LevelSight::Begin(game);
    return true;
}
