/*
 * Drives the game from its title into the castle room, the shop and the boards by sending text
 * commands and polling the screen. The helpers stack: Press waits and then goes through Tap,
 * TapCard through TapInList, and Buy chains OpenRoomPage, TapCard and WaitForMeter. Waits on a
 * condition come before the fixed ones, so a slow screen delays a step without breaking it.
 */
#include "game/RoomTest.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "playtest/Sight.h"
#include "rooms/beauty/BeautyMeterController.h"
#include "scenes/GameContext.h"

void RoomTest::EnterCastle(const Callback& atTitle, std::optional<UtcTime> clock) {
    Start({.data = saveFolder.Path(), .clock = clock});
    Do("until visible Play");
    // Dust and lessons are dealt with at the title, before the room opens. `atTitle` comes after
    // both, so what it sets has the last word.
    Player().DustRoom();
    SkipTutorials();
    if (atTitle) atTitle();
    Do("tap Play");
    WaitForRoom();
}

void RoomTest::WaitForRoom() {
    const auto isOpen = [] { return GameManager::IsInCastle() && !GameContext::Instance()->IsLoadingScene(); };
    game->WaitUntil(isOpen, "the room");
    Do("wait 2");
}

void RoomTest::Tap(std::string_view object) {
    Do(fmt::format("until visible {}", object));
    Do(fmt::format("tap {}", object));
    Do("wait 0.5");
}

void RoomTest::Press(std::string_view button) {
    Do(fmt::format("until visible {}", button));
    Do("wait 1");
    Tap(button);
}

// With both on the screen the answer is true.
bool RoomTest::WaitForEither(std::string_view first, std::string_view second) {
    game->WaitUntil([&] { return Shows(first) || Shows(second); }, first);
    return Shows(first);
}

void RoomTest::WinOnBoard(std::string_view what, int mostTries, const Callback& onPanel) {
    for (int tries = 1;; ++tries) {
        if (onPanel) {
            Do("until visible ObjectivePanel/Panel/Play");
            onPanel();
        }
        Press("ObjectivePanel/Panel/Play");
        Do("until state GameStateRunning");
        if (Do("bot greedy")["won"].AsBool()) break;
        // With `mostTries` at 3 the third loss throws here, its panels still open. The count
        // starts at 1, so `mostTries` must be at least that.
        if (tries == mostTries) throw std::runtime_error(fmt::format("{} was never won", what));
        // An offer may come before the lose panel and has to be given up first. Retry then leads
        // back to the objective panel, where the loop begins.
        if (WaitForEither("OfferPanel/Panel/GiveUp", "LosePanel/Panel/Retry")) Press("OfferPanel/Panel/GiveUp");
        Press("LosePanel/Panel/Retry");
    }
    Press("WinPanel/Panel/Ok");
}

void RoomTest::OpenRoomPage() {
    Tap("ShopButton");
    Tap("FurnitureTab");
    Do("wait 0.5");
    TapInList("Rooms/" + Player().LastCastleScene());
}

void RoomTest::TapCard(std::string_view itemId) { TapInList(fmt::format("Items/{}", itemId)); }

void RoomTest::TapInList(std::string_view object) {
    const Ref<Widget> card = SceneObject::Find(object)->GetComponent<Widget>();
    const Vec2 middle = card->GetComponentInParent<ScrollView>()->GetComponent<Widget>()->ScreenRect().Center();
    constexpr float longestDrag = 200;
    for (int drags = 0; drags < 12; ++drags) {
        const std::optional<Rect> shown = Sight::VisiblePart(*card);
        // A visible edge is not enough; the card's centre must be in the part that shows.
        if (shown && shown->Contains(card->ScreenRect().Center())) break;
        // A card centred at 700 in a list centred at 300 is 400 away, so this drag is cut to -200
        // and the next one covers the rest.
        const float way = Clamp(middle.y - card->ScreenRect().Center().y, -longestDrag, longestDrag);
        game->Drag(middle, middle + Vec2(0, way), 1);
        Do("wait 1");
    }
    Tap(object);
}

void RoomTest::Buy(std::string_view itemId) {
    OpenRoomPage();
    TapCard(itemId);
    Do("wait 2");
    Tap("Buttons/Confirm");
    WaitForMeter();
}

void RoomTest::WaitForMeter() {
    game->WaitUntil([] { return !BeautyMeterController::Instance()->IsBeautyMeterLocked(); }, "the beauty meter");
    Do("wait 0.6");
}

bool RoomTest::Shows(std::string_view object) { return !Sight::FindVisible(object).empty(); }

std::string RoomTest::TextOf(std::string_view label) {
    const std::vector<Ref<SceneObject>> found = Sight::FindVisible(label);
    return found.empty() ? "(not shown)" : found.front()->GetComponent<Label>()->Text();
}
