#include "playtest/Bench.h"

#include <sys/resource.h>

#include <chrono>

#include "economy/GameManager.h"
#include "engine/io/File.h"
#include "engine/platform/Offscreen.h"
#include "playtest/Playtest.h"
#include "rooms/editor/BuildingPlacementV2.h"
#include "rooms/editor/ItemSpawner.h"
#include "scenes/GameContext.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float secondsInRoom = 10;

/// Special tiles lie in pairs, for the greedy bot to combine; the goal is out of reach, so every move is played.
constexpr char combinationsLevel[] = R"json({
  "maxColors": 5, "avatar": "Odrey", "win": "Red(999)", "lose": "Moves(10)", "specials": "",
  "layout": ["1,1,1,1,1,1,1,1,1", "1,1301,1202,1,1,1,1003,1104,1", "1,1,1,1,1,1,1,1,1",
             "1,1,1,1,1,1,1,1,1", "1,1,1,1205,1206,1,1,1,1", "1,1,1,1,1,1,1,1,1",
             "1,1,1,1,1,1,1,1,1", "1,1204,1106,1,1,1,1301,1003,1", "1,1,1,1,1,1,1,1,1"],
  "spawners": ["#,#,#,#,#,#,#,#,#", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0",
               "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0",
               "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0"],
  "eligibleSpawners": ["0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0",
                       "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0",
                       "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0"]
})json";

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ToTenths(double value) { return std::round(value * 10) / 10; }

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

bool IsLoading() { return GameContext::Exists() && GameContext::Instance()->IsLoadingScene(); }

/// One game, played through the scenes that are measured.
class BenchRun : public Tracked {
public:
    Json Measure() {
        File::Replace(levelFile, combinationsLevel);
        game.OnStepped.Subscribe(this, &BenchRun::DrawAndTime);
        game.Step();
        const double firstFrameMs = MillisecondsSince(launch);
        Do("until visible Play");

        OpenLevel();
        const double levelMs = FrameP99Of("bot greedy");
        double roomMs = 0;
        for (const std::string& scene : GameManager::Instance()->RoomScenes()) {
            OpenFurnishedRoom(scene);
            roomMs = std::max(roomMs, FrameP99Of(fmt::format("wait {}", secondsInRoom)));
        }
        game.OnStepped.UnsubscribeAll(this);
        const double simRate = UndrawnFramesPerSecond();

        return Json::Object({{"firstFrameMs", ToTenths(firstFrameMs)},
                             {"levelFrameP99Ms", ToTenths(levelMs)},
                             {"roomFrameP99Ms", ToTenths(roomMs)},
                             {"slowestLoadMs", ToTenths(slowestLoadMs)},
                             {"peakRssMb", ToTenths(PeakMegabytes())},
                             {"simFramesPerSecond", RoundToInt(simRate)}});
    }

private:
    void Do(const std::string& command) {
        const Json answer = game.Run(command);
        if (answer.Contains("why") || game.ErrorCount() > 0) {
            throw std::runtime_error(fmt::format("\"{}\" answered {}", command, answer.Dump()));
        }
    }

    void DrawAndTime() {
        Offscreen::Draw();
        frameTimes.push_back(MillisecondsSince(frameStart));
        frameStart = Clock::now();
        loadMs = IsLoading() ? loadMs + frameTimes.back() : 0;
        slowestLoadMs = std::max(slowestLoadMs, loadMs);
    }

    double FrameP99Of(const std::string& command) {
        frameTimes.clear();
        Do(command);
        std::ranges::sort(frameTimes);
        return frameTimes.at(frameTimes.size() * 99 / 100);
    }

    void OpenLevel() { Do("level " + levelFile.string()); }

    void OpenFurnishedRoom(const std::string& scene) {
        GameManager& player = *GameManager::Instance();
        player.SetLevel(std::numeric_limits<int>::max());  // for every room's furniture to be loaded
        player.SetNumUnlockedRooms(static_cast<int>(player.RoomScenes().size()));
        player.SetLastCastleScene(scene);
        player.DustRoom();
        player.ReLoadCastleScene();
        game.WaitUntil([&] { return player.IsLoaded() && !IsLoading(); }, "the room");

        for (const Ref<ItemSpawner>& spot : FindComponents<ItemSpawner>()) {
            const SceneObject& place = spot->Object();
            if (!place.Name().starts_with("ITEM_")) continue;  // a spare spot, which is no one item's
            BuildingPlacementV2::LoadBuilding(place.Name(), place.Position(), place.EulerAngles(),
                                              player.NextBuildingID());
        }
        Do("wait 1");
    }

    double UndrawnFramesPerSecond() {
        GameManager::Instance()->SetLevel(1);
        OpenLevel();
        const auto firstFrame = Time::Frame();
        const Clock::time_point start = Clock::now();
        Do("bot greedy");
        return static_cast<double>(Time::Frame() - firstFrame) * 1000 / MillisecondsSince(start);
    }

    Clock::time_point launch = Clock::now();
    Clock::time_point frameStart = launch;
    TempFolder folder;
    std::filesystem::path levelFile = folder.Path() / "combinations.json";
    Playtest game{Playtest::Options{}};
    std::vector<double> frameTimes;
    double loadMs = 0;
    double slowestLoadMs = 0;
};

}  // namespace

Json Bench() { return BenchRun().Measure(); }
