#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/Playtest.h"

/// A test that plays the whole game through the playtest's commands. An error in the log fails it.
class GameTest : public testing::Test, public Tracked {
public:
    /// A morning on which no timed event is on, coming or ending, so that none of their popups stands in the way:
    /// the clock of a test that sets none.
    static inline const UtcTime quietMorning{std::chrono::seconds(1'905'235'200)};  // 2030-05-17 08:00 UTC

protected:
    ~GameTest() override;

    /// Starts the game, after quitting the one that is running. Give it a `data` folder to keep the save in between.
    void Start(const Playtest::Options& options = {});
    /// Runs a command that must succeed, and gives its answer.
    Json Do(std::string_view command);
    /// Runs a command that must fail, and gives the reason.
    std::string WhyNot(std::string_view command);
    /// For a test of what lies beyond the lessons: every tutorial counts as done. Once the save has been read.
    static void SkipTutorials();

    std::optional<Playtest> game;

private:
    void Stop();
};
