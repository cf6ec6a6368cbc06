#pragma once

#include "support/ContentFixture.h"
#include "support/board/BoardRig.h"

/// A test that draws a board in a few rows of text (see `BoardRows`) and plays it with real swaps:
///
///     Start({"R G R", "B R B"}, {.lose = "Moves(5)"});
///     Swap({0, 1}, {1, 1});
///     EXPECT_EQ(Picture(), (BoardRows{". . .", "B G B"}));
class BoardTest : public BoardRig, public ContentFixture {
protected:
    BoardTest();

    /// A template that the next `Start` or `Load` finds in a bundle of the level's, as the game would.
    void AddLevelTemplate(const std::string& name, std::string json);

    /// Loads, builds and starts the level in a fresh world, and waits until the board has settled.
    void Start(const BoardRows& rows, const BoardSetup& setup = {});
    /// The first part of that, for a test that has something to do before the board is built.
    void Load(const BoardRows& rows, const BoardSetup& setup = {});
    /// The rest.
    void BuildAndStart();

    /// Answers whether the swap has begun, and does not wait for it.
    [[nodiscard]] static bool BeginSwap(BoardCoord from, BoardCoord to);
    /// These wait until the board has settled, and fail the test if it does not or if the swap is refused.
    void Swap(BoardCoord from, BoardCoord to);
    void Hit(BoardCoord position);
    void Settle();

    /// Counts the event from now on.
    template <class... Args>
    const int& CountOf(Event<Args...>& event) {
        int& count = counts.emplace_back(0);
        event.Subscribe(this, [&count] { ++count; });
        return count;
    }

    /// Of the next `Start` or `Load`.
    std::uint64_t seed = 1;

private:
    std::deque<int> counts;
    std::map<std::string, std::string> levelTemplates;
};
