/*
 * Drives the board with simulated mouse input and booster items. Drag turns a cell's position into
 * screen pixels, sends a press, a move and a release with a frame after each, and waits for the
 * board to settle; Tap is a drag of no length. Use creates an item from its template and starts it
 * on the running game, so Start has to come first. The outcome is read from the picture of the
 * board, the moves spent and the items' events.
 */
#include "board/boosters/Hourglass.h"
#include "board/boosters/IcePick.h"
#include "board/boosters/Snowball.h"
#include "board/goals/LoseTimer.h"
#include "board/grid/LayeredBoardPiece.h"
#include "board/input/TileSwitchInput.h"
#include "engine/Engine.h"
#include "engine/input/RawInput.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "support/board/BoardTest.h"

namespace {

class TouchTest : public BoardTest {
protected:
    void Tap(BoardCoord position) { Drag(position, Vec2(0)); }

    void Drag(BoardCoord position, Vec2 pixels) {
        const Vec2 start = Logic().gameCamera->WorldToScreen(Cell(position).WorldPosition());
        RawInput::MoveMouse(start);
        RawInput::SetMouseButton(MouseButton::Left, true);
        Step();
        RawInput::MoveMouse(start + pixels);
        Step();
        RawInput::SetMouseButton(MouseButton::Left, false);
        Step();
        Settle();
    }

    template <class Item>
    static Ref<Item> Use(std::string_view templateName) {
        const Ref<Item> item = Instantiate(templateName)->GetComponent<Item>();
        item->StartUsingItem(Logic());
        return item;
    }

    // Its one matching swap is [1,1] with [0,1], which lines up three reds.
    const BoardRows oneMove{"R G R", "B R Y"};
    // The slant of 10 pixels must not matter: the longer part decides the direction.
    const Vec2 upwards{-10, 40};
};

TEST_F(TouchTest, ADragSwapsOnceEveryLockIsGoneAndTheFilterAgrees) {
    Start(oneMove);
    TileSwitchInput& input = *TileSwitchInput::Instance();
    input.DisableInput();
    input.DisableInput();
    // One of the two locks is still there, so the drag below does nothing.
    input.EnableInput();
    Drag({1, 1}, upwards);
    input.EnableInput();
    // Lets only downward drags through: pulling [1,1] up is refused, while pulling [0,1] down
    // makes the same swap and is accepted.
    input.InputFilter = [](auto&, auto&, TileMoveDirection direction) {
        return direction == TileMoveDirection::Bottom;
    };
    Drag({1, 1}, upwards);
    EXPECT_EQ(movesSpent, 0);
    Drag({0, 1}, -upwards);
    EXPECT_EQ(movesSpent, 1);
}

TEST_F(TouchTest, ATapOnADistantTileSelectsThatOneInstead) {
    Start(oneMove);
    Tap({1, 0});
    Tap({0, 1});
    EXPECT_EQ(Picture(), oneMove);
    EXPECT_TRUE(SceneObject::Find("Selection"));
    // [1,1] is next to both tiles tapped so far, but only its swap with [0,1] makes a run, so the
    // spent move shows which one was selected.
    Tap({1, 1});
    EXPECT_EQ(movesSpent, 1);
    EXPECT_FALSE(SceneObject::Find("Selection"));
}

TEST_F(TouchTest, TheHammerWaitsForACellThatItCanBreak) {
    Start({"R . 121500 G"}, {.lose = "Moves(3)"});
    const int& uses = CountOf(BasicItem::OnActuallyUsingAnyItem);
    const Ref<IcePick> hammer = Use<IcePick>("IcePick");
    // The cell has neither a tile nor layers, so the hammer stays in use and the next tap spends
    // it.
    Tap({0, 1});
    EXPECT_EQ(uses, 0);
    Tap({0, 2});
    EXPECT_EQ(dynamic_cast<LayeredBoardPiece&>(Cell({0, 2})).NumLayers(), 1);

    Use<IcePick>("IcePick");
    Tap({0, 3});
    EXPECT_EQ(Picture(), BoardRows{"R . . ."});
    EXPECT_EQ(uses, 2);
    EXPECT_EQ(movesSpent, 0);
    EXPECT_FALSE(hammer);
}

TEST_F(TouchTest, TheHammerLeavesACellAloneUnderAWidgetPressedAsTheFocusGoes) {
    Start({"R G B Y"}, {.lose = "Moves(3)"});
    const Ref<SceneObject> hud = SceneObject::Create("Hud");
    hud->AddComponent<Canvas>();
    const Ref<SceneObject> plate = SceneObject::Create("Plate", hud);
    // Anchored from corner to corner, the image covers the whole screen and so the cell too.
    plate->AddComponent<Image>()->SetAnchor({{0, 0}, {1, 1}});
    Use<IcePick>("IcePick");
    // Both in one frame, as when the window is switched away from at the moment of the press.
    RawInput::MoveMouse(Logic().gameCamera->WorldToScreen(Cell({0, 2}).WorldPosition()));
    RawInput::SetMouseButton(MouseButton::Left, true);
    RawInput::ReleaseAll();
    Step(3);
    Settle();
    EXPECT_EQ(Picture(), BoardRows{"R G B Y"});
}

TEST_F(TouchTest, DragsComeBackWhenTheHammerIsPutAway) {
    Start(oneMove);
    const Ref<IcePick> hammer = Use<IcePick>("IcePick");
    // No cell passes, so the hammer is not spent, and while it is in hand the drag moves no tile
    // either.
    IcePick::InputFilter() = [](const Match3BoardPiece&) { return false; };
    Drag({1, 1}, upwards);
    EXPECT_EQ(Picture(), oneMove);
    hammer->CancelUsingItem();
    Drag({1, 1}, upwards);
    EXPECT_EQ(movesSpent, 1);
}

TEST_F(TouchTest, ASnowballAddsMovesAndHoldsTheBoardUntilThen) {
    Start(oneMove, {.lose = "Moves(3)"});
    const int& turnsEnded = CountOf(Match3BoardGameLogic::OnStableBoard);
    const Ref<Snowball> snowball = Use<Snowball>("Snowball");
    ASSERT_TRUE(StepUntil([&] { return !snowball->IsRunning(); }));
    // The five extra moves are in, but the turn ends only once the board has settled after the
    // item.
    EXPECT_EQ(turnsEnded, 0);
    EXPECT_EQ(Logic().loseConditions->GetStringValue(), "8");
    Settle();
    EXPECT_EQ(turnsEnded, 1);
}

TEST_F(TouchTest, TimeRunningOutUnderAnHourglassIsNoLoss) {
    Start(oneMove, {.win = "Blue(9)", .lose = "Timer(9)"});
    const Ref<LoseTimer> timer = Logic().loseConditions.As<LoseTimer>();
    timer->SetRemainingTime(0.1f);
    const Ref<Hourglass> hourglass = Use<Hourglass>("Hourglass");
    ASSERT_TRUE(StepUntil([&] { return !hourglass->IsRunning(); }));
    // Exactly 15: nothing of the tenth of a second is left in it.
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 15);
    EXPECT_FALSE(Logic().IsGameOver());
}

}  // namespace
