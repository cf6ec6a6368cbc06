#include "playtest/Bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>

#include "app/DataCheck.h"
#include "economy/GameManager.h"
#include "engine/io/File.h"
#include "engine/platform/Offscreen.h"
#include "playtest/Limit.h"
#include "playtest/Playtest.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/ItemSpawner.h"
#include "scenes/GameContext.h"
#include "ui/popups/MessagePopup.h"

namespace {

using BenchClock = std::chrono::steady_clock;

constexpr float secondsInRoom = 10;
/// The first levels, and those whose families cost the most instructions a frame.
constexpr std::array undrawnLevels{1, 2, 7, 16, 22, 30, 32, 39, 43, 55, 65};
constexpr int limitFramesPerPhase = 100;
constexpr int framesForAPicture = 300;
constexpr int limitFirstFrames = 3;
constexpr int mostPopups = 10;
/// The room's view zooms in and glides, rests and is smoothed again, then goes back the same way. Each round has a
/// start, a glide and a coming to rest, so that the 99th percentile of several is not just the second-slowest frame.
constexpr std::array viewMoves{"pinch 1.5",   "drag 900 150 400 150 2", "wait 1",
                               "pinch 0.667", "drag 400 150 900 150 2", "wait 1"};
constexpr int viewMoveRounds = 2;

/// The level whose slowest frames cost the most to draw of all those shipped: the castle, with lions in its wings,
/// stone at its gate and frost on its keep. Chosen by drawing every level's first frames of greedy play, each in a
/// game of its own (`playtest bench --levels 1-100`), and comparing the 99th percentile of their processor time a
/// frame, as the bench's figure is one: it was above that of the lions met alone, whose frames cost the most on
/// average, in four of five runs side by side, by up to a sixth.
constexpr int busiestLevel = 30;
/// Of a level's greedy play in the survey: the first are left out, for the lesson shown and the shaders compiled.
constexpr int surveyFramesLeftOut = 30;
constexpr int surveyFrames = 400;

double BenchMillisecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

/// Of all threads together.
double ProcessorMilliseconds() { return static_cast<double>(std::clock()) * 1000 / CLOCKS_PER_SEC; }

double ToTenths(double value) { return std::round(value * 10) / 10; }

double P99Of(std::vector<double> values) {
    std::ranges::sort(values);
    return ToTenths(values.at(values.size() * 99 / 100));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The most the game itself has held: the limit's runs in between lie on top of what the game holds then, and are
/// left out. Where the system cannot start the high-water mark afresh, they stay in.
class GamePeak {
public:
    /// Before the limit is drawn.
    void Note() { peakMb = std::max(peakMb, PeakMegabytes()); }
    /// Once the limit has been let go.
    static void StartAfresh() { std::ofstream("/proc/self/clear_refs") << "5"; }
    double Megabytes() {
        Note();
        return peakMb;
    }

private:
    double peakMb = 0;
};

double RatioOf(double value, double limit) { return std::round(value / limit * 100) / 100; }

/// A frame of one colour all over is not yet a picture.
bool IsBlank(const Bitmap& frame) {
    const Pixel first = frame.Row(0)[0];
    for (int y = 0; y < frame.Height(); ++y) {
        const std::span row(frame.Row(y), frame.Width());
        if (std::ranges::any_of(row, [&](const Pixel& pixel) { return pixel != first; })) return false;
    }
    return true;
}

/// What the limit took, before the game was started and between the game's phases.
struct LimitTimes {
    double firstFrameMs = 0;
    double peakRssMb = 0;
    std::vector<double> frames;
};

/// In a process of its own, which loads the driver afresh as the game's will, and holds nothing else.
LimitTimes StartLimitApart() {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) throw std::runtime_error("cannot start the limit");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start the limit");
    if (child == 0) {
        LimitTimes times{.firstFrameMs = Limit::FirstFrameMilliseconds()};
        times.peakRssMb = PeakMegabytes();
        const std::array figures{times.firstFrameMs, times.peakRssMb};
        const bool isWritten = write(pipeEnds[1], figures.data(), sizeof figures) == sizeof figures;
        _exit(isWritten ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::array<double, 2> figures{};
    const bool isRead = read(pipeEnds[0], figures.data(), sizeof figures) == sizeof figures;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!isRead || !WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the limit failed");
    return {.firstFrameMs = figures[0], .peakRssMb = figures[1]};
}

bool BenchIsLoading() { return GameContext::Exists() && GameContext::Instance()->IsLoadingScene(); }

/// What each frame of a stretch of play took, in milliseconds.
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> processor;
};

/// The work of a scene load: all its steps, and the drawing of the frame that first shows the new scene, which
/// fetches its pictures. The other drawings are of the fades, over the old scene or the new.
struct LoadWork {
    double stepsMs = 0;
    double firstDrawMs = 0;
};

/// One game, played through the scenes that are measured.
class BenchRun : public Tracked {
public:
    explicit BenchRun(LimitTimes limitTimes) : limitTimes(std::move(limitTimes)) {}

    Json Measure() {
        game.OnStepped.Subscribe(this, &BenchRun::DrawAndTime);
        game.Step();
        const double firstFrameMs = BenchMillisecondsSince(launch);
        while (firstPictureMs < 0) {
            if (game.Frame() > framesForAPicture) throw std::runtime_error("the game shows no picture");
            game.Step();
        }
        Do("until visible Play");

        DrawLimit();
        OpenLevel();
        Record("bot greedy", level);
        DrawLimit();
        OpenFurnishedRoom(LargestRoom());
        CloseThePopups();
        DrawLimit();
        Record(fmt::format("wait {}", secondsInRoom), room);
        DrawLimit();
        for (int round = 0; round < viewMoveRounds; ++round) {
            for (const char* move : viewMoves) Record(move, movingRoom);
        }
        DrawLimit();
        game.OnStepped.UnsubscribeAll(this);
        const double simRate = UndrawnFramesPerSecond();

        const double limitFrameMs = P99Of(limitTimes.frames);
        const Json processorMs = Json::Object({{"level", P99Of(level.processor)},
                                               {"room", P99Of(room.processor)},
                                               {"movingRoom", P99Of(movingRoom.processor)}});
        const double peakRssMb = gamePeak.Megabytes();
        return Json::Object({{"firstFrameMs", ToTenths(firstFrameMs)},
                             {"firstPictureMs", ToTenths(firstPictureMs)},
                             {"levelFrameP99Ms", P99Of(level.wall)},
                             {"roomFrameP99Ms", P99Of(room.wall)},
                             {"movingRoomFrameP99Ms", P99Of(movingRoom.wall)},
                             {"slowestLoadMs", ToTenths(slowestLoadMs)},
                             {"peakRssMb", ToTenths(peakRssMb)},
                             {"simFramesPerSecond", RoundToInt(simRate)},
                             {"frameP99CpuMs", processorMs},
                             {"limitFirstFrameMs", ToTenths(limitTimes.firstFrameMs)},
                             {"limitFrameP99Ms", limitFrameMs},
                             {"limitPeakRssMb", ToTenths(limitTimes.peakRssMb)},
                             {"firstPictureRatio", RatioOf(firstPictureMs, limitTimes.firstFrameMs)},
                             {"levelFrameP99Ratio", RatioOf(P99Of(level.wall), limitFrameMs)},
                             {"roomFrameP99Ratio", RatioOf(P99Of(room.wall), limitFrameMs)},
                             {"movingRoomFrameP99Ratio", RatioOf(P99Of(movingRoom.wall), limitFrameMs)},
                             {"peakRssRatio", RatioOf(peakRssMb, limitTimes.peakRssMb)}});
    }

private:
    void Do(const std::string& command) {
        const Json answer = game.Run(command);
        if (answer.Contains("why") || game.ErrorCount() > 0) {
            throw std::runtime_error(fmt::format("\"{}\" answered {}", command, answer.Dump()));
        }
    }

    void Record(const std::string& command, FrameTimes& times) {
        recording = &times;
        Do(command);
        recording = nullptr;
    }

    void DrawLimit() {
        gamePeak.Note();
        const std::vector<double> frames = DrawLimitFrames();
        GamePeak::StartAfresh();
        limitTimes.frames.insert(limitTimes.frames.end(), frames.begin(), frames.end());
        frameStart = BenchClock::now();  // the limit's frames are no part of the game's next one
        processorAtFrameStart = ProcessorMilliseconds();
    }

    /// The limit's pictures and shaders are made for each run and let go after it, so that what the game holds at
    /// its peak is the game's own. Its first frame, which compiles and fills them, is not timed.
    static std::vector<double> DrawLimitFrames() {
        Limit limit;
        limit.DrawFrames(1);
        return limit.DrawFrames(limitFramesPerPhase);
    }

    /// As the game's window does, once it is open.
    void ShowFirstPicture() {
        if (firstPictureMs >= 0) return;
        if (Offscreen::DrawFirstPicture(DataCheck::firstPicture)) NoteFirstPicture();
    }

    /// Looking at the frame is not part of its time.
    void NoteFirstPicture() {
        const double shownMs = BenchMillisecondsSince(launch);
        if (!IsBlank(Offscreen::LastFrame())) firstPictureMs = shownMs - lookingMs;
        lookingMs += BenchMillisecondsSince(launch) - shownMs;
    }

    void DrawAndTime() {
        const double stepMs = BenchMillisecondsSince(frameStart);
        Offscreen::Draw();
        const double frameMs = BenchMillisecondsSince(frameStart);
        if (firstPictureMs < 0) NoteFirstPicture();
        if (recording != nullptr) {
            recording->wall.push_back(frameMs);
            recording->processor.push_back(ProcessorMilliseconds() - processorAtFrameStart);
        }
        TimeLoad(stepMs, frameMs - stepMs);
        frameStart = BenchClock::now();
        processorAtFrameStart = ProcessorMilliseconds();
    }

    // A load's last step may end it, in the frame that first draws the new scene.
    void TimeLoad(double stepMs, double drawMs) {
        if (!isListeningForScenes && GameContext::Exists()) {
            GameContext::Instance()->SceneLoadedEvent.Subscribe(this, &BenchRun::NoteSceneLoaded);
            isListeningForScenes = true;
        }
        const bool isSceneNew = std::exchange(hasSceneLoaded, false);
        if (!BenchIsLoading() && !isSceneNew) {
            load = {};
            return;
        }
        load.stepsMs += stepMs;
        if (isSceneNew) load.firstDrawMs = drawMs;
        slowestLoadMs = std::max(slowestLoadMs, load.stepsMs + load.firstDrawMs);
    }

    void NoteSceneLoaded() { hasSceneLoaded = true; }

    void OpenLevel() { Do(fmt::format("level {}", busiestLevel)); }

    void OpenRoom(const std::string& scene) {
        GameManager& player = *GameManager::Instance();
        player.SetLevel(std::numeric_limits<int>::max());  // for every room's furniture to be loaded
        player.SetNumUnlockedRooms(static_cast<int>(player.RoomScenes().size()));
        player.SetLastCastleScene(scene);
        player.DustRoom();
        player.ReLoadCastleScene();
        game.WaitUntil([&] { return player.IsLoaded() && !BenchIsLoading(); }, "the room");
    }

    void OpenFurnishedRoom(const std::string& scene) {
        OpenRoom(scene);
        for (const Ref<ItemSpawner>& spot : FindComponents<ItemSpawner>()) {
            const SceneObject& place = spot->Object();
            if (!place.Name().starts_with("ITEM_")) continue;  // a spare spot, which is no one item's
            BuildingPlacementV2::LoadBuilding(place.Name(), place.Position(), place.EulerAngles(),
                                              GameManager::Instance()->NextBuildingID());
        }
        Do("wait 1");
    }

    /// The room with the most places for furniture, every room being loaded once on the way.
    std::string LargestRoom() {
        std::string largest;
        size_t mostPlaces = 0;
        for (const std::string& scene : GameManager::Instance()->RoomScenes()) {
            OpenRoom(scene);
            const size_t places = std::ranges::count_if(
                FindComponents<ItemSpawner>(),
                [](const Ref<ItemSpawner>& spot) { return spot->Object().Name().starts_with("ITEM_"); });
            if (places > mostPlaces) largest = scene;
            mostPlaces = std::max(mostPlaces, places);
        }
        return largest;
    }

    /// A room first seen greets the player with popups, which are not the room; the player closes them as here.
    void CloseThePopups() {
        for (int tries = 0; !FindComponents<MessagePopup>().empty(); ++tries) {
            if (tries == mostPopups) throw std::runtime_error("the room's popups do not close");
            Do("back");
            Do("wait 1");
        }
    }

    /// Over the chosen levels, each followed by a stay in a furnished room, with the loads between them.
    double UndrawnFramesPerSecond() {
        const std::int64_t firstFrame = game.Frame();
        const double start = ProcessorMilliseconds();
        for (const int number : undrawnLevels) {
            Do(fmt::format("level {}", number));
            Do("bot greedy");
            OpenRoom(GameManager::Instance()->RoomScenes().front());
            Do(fmt::format("wait {}", secondsInRoom));
        }
        return static_cast<double>(game.Frame() - firstFrame) * 1000 / (ProcessorMilliseconds() - start);
    }

    LimitTimes limitTimes;
    GamePeak gamePeak;
    double firstPictureMs = -1;
    double lookingMs = 0;
    BenchClock::time_point launch = BenchClock::now();
    BenchClock::time_point frameStart = launch;
    double processorAtFrameStart = 0;
    Playtest game{Playtest::Options{.beforeFirstScene = [this] { ShowFirstPicture(); }}};

    FrameTimes level;
    FrameTimes room;
    FrameTimes movingRoom;
    FrameTimes* recording = nullptr;
    LoadWork load;
    bool isListeningForScenes = false;
    bool hasSceneLoaded = false;
    double slowestLoadMs = 0;
};

/// Draws one level's first frames of greedy play, and times each drawing.
class LevelSurvey : public Tracked {
public:
    LevelSurvey(Playtest& game, int number) : game(game), number(number) {}

    Json Measure() {
        game.Run(fmt::format("level {}", number));
        game.OnStepped.Subscribe(this, &LevelSurvey::DrawAndTime);
        const Json answer = game.Run("bot greedy");
        game.OnStepped.UnsubscribeAll(this);
        if (answer.Contains("why") || processor.empty()) {
            throw std::runtime_error(fmt::format("level {} answered {}", number, answer.Dump()));
        }
        const double total = std::accumulate(processor.begin(), processor.end(), 0.0);
        return Json::Object({{"level", number},
                             {"drawnFrames", static_cast<int>(processor.size())},
                             {"cpuMsPerFrame", ToTenths(total / static_cast<double>(processor.size()))},
                             {"cpuP99Ms", P99Of(processor)},
                             {"wallP99Ms", P99Of(wall)}});
    }

private:
    void DrawAndTime() {
        if (++frames > surveyFramesLeftOut + surveyFrames) return;
        const BenchClock::time_point start = BenchClock::now();
        const double processorAtStart = ProcessorMilliseconds();
        Offscreen::Draw();
        if (frames <= surveyFramesLeftOut) return;
        processor.push_back(ProcessorMilliseconds() - processorAtStart);
        wall.push_back(BenchMillisecondsSince(start));
    }

    Playtest& game;
    int number;
    int frames = 0;
    std::vector<double> processor;
    std::vector<double> wall;
};

}  // namespace

// Each level in a game of its own, as the bench plays it: a player who has not yet seen its lessons.
void SurveyLevels(int first, int last) {
    for (int number = first; number <= last; ++number) {
        Playtest game{Playtest::Options{}};
        fmt::print("{}\n", LevelSurvey(game, number).Measure().Dump());
        std::fflush(stdout);
    }
}

Json Bench() {
    std::vector<LimitTimes> starts;
    for (int i = 0; i < limitFirstFrames; ++i) starts.push_back(StartLimitApart());
    std::ranges::sort(starts, {}, &LimitTimes::firstFrameMs);
    LimitTimes limitTimes = starts[starts.size() / 2];
    return BenchRun(std::move(limitTimes)).Measure();
}
