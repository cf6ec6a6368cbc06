#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "engine/input/Key.h"
#include "engine/io/TempFolder.h"
#include "engine/platform/Device.h"
#include "engine/world/World.h"

/// The whole game with no window, stepped at 30 frames a second as fast as the machine goes, and played through the
/// same input path as a player's fingers. Points are the engine's: pixels from the bottom left.
class Playtest : public Tracked {
public:
    static constexpr float frameSeconds = 1.0f / 30;
    static constexpr float patienceSeconds = 120;

    /// The game has not got on for as long as a playtest will wait.
    struct Hang : std::runtime_error {
        using runtime_error::runtime_error;
    };

    struct Options {
        std::filesystem::path data;  ///< Empty is a fresh temporary folder.
        std::uint64_t seed = 1;
        glm::ivec2 size{Screen::designWidth, Screen::designHeight};
        std::optional<UtcTime> clock;  ///< Empty starts at the machine's time. It runs with the frames either way.
        /// What the device answers when the game asks its language and country.
        DeviceLocale locale;
        std::string firstScene = "Boot";
        /// Runs in each new world before its first scene, as the program's main would put tools in.
        std::function<void()> beforeFirstScene;
    };

    /// Something the game did, and when: the frame counts across restarts, the game time starts again with each.
    struct Moment {
        std::string name;
        std::int64_t frame = 0;
        double seconds = 0;
    };

    /// The first scene loads with the first frame.
    explicit Playtest(const Options& options);
    ~Playtest() override;

    /// Carries out one command and gives its answer; a failure is an answer too.
    Json Run(std::string_view line);

    /// Does nothing once the game has quit.
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Throws `Hang`, saying what it was waiting for, once its patience is spent.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);

    /// Waits until the save has been read.
    void AwaitPlayer();

    void Tap(Vec2 point);
    /// The finger rests for `holdSeconds` before it moves, as it does to pick something up.
    void Drag(Vec2 from, Vec2 to, float seconds, float holdSeconds = 0);
    /// Two fingers about the middle of the screen end `factor` times as far apart as they began.
    void Pinch(float factor);
    void PressBack();
    /// Text as the keyboard types it, a frame for each piece.
    void Type(std::string_view text);
    /// Presses and releases a key; `holdSeconds` keeps it down for that long.
    void PressKey(Key key, float holdSeconds = 0);
    /// Puts fingers down at once, keeps them still for that long, and lifts them together.
    void HoldFingers(const std::vector<Vec2>& points, float seconds);
    /// The log's lines since the last call.
    std::vector<std::string> TakeLogLines() { return std::exchange(logLines, {}); }

    void Suspend();
    void Quit();
    bool HasQuit() const { return hasQuit; }
    /// Quits, unless the game has, and starts it again with the same save once the player has been away that long.
    void Restart(std::chrono::seconds away = {});

    /// Frames and errors are counted across restarts.
    std::int64_t Frame() const { return earlierFrames + Time::Frame(); }
    int ErrorCount() const { return Log::ErrorCount() - errorsBefore; }
    /// Empty while there has been none.
    const std::string& FirstError() const { return firstError; }
    /// The sound events posted since the last call.
    std::vector<std::string> TakeSounds();
    std::vector<Moment> TakeTimedSounds() { return std::exchange(sounds, {}); }
    /// The board's stable-board, win, lose and free-fall events raised since the last call.
    std::vector<Moment> TakeBoardEvents() { return std::exchange(boardEvents, {}); }

    /// After every frame.
    Event<> OnStepped;

private:
    void Launch(std::uint64_t seed, glm::ivec2 size, UtcTime clock);
    Moment Now(std::string name) const { return {std::move(name), Frame(), Time::Now()}; }
    void WatchBoard();
    /// Calls `place` with the share of the way, once a frame.
    void Glide(float seconds, const std::function<void(float share)>& place);

    std::string firstScene;
    std::optional<TempFolder> tempFolder;
    std::optional<World> world;
    std::int64_t earlierFrames = 0;
    int errorsBefore = Log::ErrorCount();
    std::string firstError;
    DeviceLocale locale;
    std::vector<Moment> sounds;
    std::vector<Moment> boardEvents;
    /// The level's board whose end events are traced.
    Watch watchedBoard;
    std::vector<std::string> logLines;
    std::function<void()> beforeFirstScene;
    bool hasQuit = false;
};
