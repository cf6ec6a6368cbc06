#include "playtest/Playtest.h"

#include "app/DataCheck.h"
#include "board/turn/Match3BoardGameLogic.h"
#include "economy/GameManager.h"
#include "engine/assets/Paths.h"
#include "engine/audio/Sound.h"
#include "engine/input/RawInput.h"
#include "engine/platform/RecordingDevice.h"
#include "playtest/Command.h"

namespace {
constexpr float pinchSeconds = 0.5f;
/// Of the screen's width, at whichever end of the pinch the fingers are further apart.
constexpr float widestPinch = 0.4f;

UtcTime MachineTime() { return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now()); }
}  // namespace

Playtest::Playtest(const Options& options)
    : firstScene(options.firstScene), locale(options.locale), beforeFirstScene(options.beforeFirstScene) {
    Paths::SetPersistent(options.data.empty() ? tempFolder.emplace().Path() : options.data);
    Sound::OnPosted.Subscribe(this, [this](const std::string& event) { sounds.push_back(Now(event)); });
    const std::pair<Event<>*, std::string_view> stableBoardEvents[] = {
        {&Match3BoardGameLogic::OnStableBoard, "OnStableBoard"},
        {&Match3BoardGameLogic::OnPostStableBoard, "OnPostStableBoard"},
        {&Match3BoardGameLogic::OnPostStableBoardComplete, "OnPostStableBoardComplete"},
    };
    for (const auto& [event, name] : stableBoardEvents) {
        event->Subscribe(this, [this, name] { boardEvents.push_back(Now(std::string(name))); });
    }
    // As the level's scene has woken, so as to hear the board before the level's own listeners, which start later.
    Scenes::OnSceneLoaded.Subscribe(this, &Playtest::WatchBoard);
    Match3BoardGameLogic::OnStartGame.Subscribe(this, &Playtest::WatchBoard);
    Log::OnLine.Subscribe(this, [this](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error && firstError.empty()) firstError = line;
        // The newest lines are those asked for; a long run forgets the oldest.
        if (logLines.size() >= 10000) logLines.erase(logLines.begin(), logLines.begin() + 5000);
        logLines.push_back(line);
    });
    Launch(options.seed, options.size, options.clock.value_or(MachineTime()));
}

Playtest::~Playtest() {
    world.reset();
    Paths::SetPersistent({});
}

Json Playtest::Run(std::string_view line) {
    Json results = Json::Object();
    bool succeeded = true;
    try {
        if (hasQuit) throw std::runtime_error("the game has quit");
        Command::Run(*this, line, results);
    } catch (const std::exception& failure) {
        succeeded = false;
        results.Set("why", failure.what());
    }

    Json answer = Json::Object({{"ok", succeeded}, {"frame", Frame()}, {"errors", ErrorCount()}});
    for (const Json::Member& result : results.Members()) answer.Set(result.key, result.value);
    return answer;
}

std::vector<std::string> Playtest::TakeSounds() {
    std::vector<std::string> names;
    for (Moment& sound : TakeTimedSounds()) names.push_back(std::move(sound.name));
    return names;
}

void Playtest::Step(int frames) {
    for (int frame = 0; frame < frames && !hasQuit; ++frame) {
        world->Step(frameSeconds);
        OnStepped.Raise();
        if (World::IsQuitRequested()) Quit();
    }
}

void Playtest::Wait(float seconds) { Step(RoundToInt(seconds / frameSeconds)); }

void Playtest::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    for (int framesLeft = RoundToInt(patienceSeconds / frameSeconds); !condition(); --framesLeft) {
        if (hasQuit) throw std::runtime_error(fmt::format("the game quit while waiting for {}", what));
        if (framesLeft == 0) throw Hang(fmt::format("waited {} s for {}", patienceSeconds, what));
        Step();
    }
}

void Playtest::AwaitPlayer() {
    // The current room is named once the save has been read.
    WaitUntil([] { return GameManager::Exists() && !GameManager::Instance()->LastCastleScene().empty(); },
              "the player's state");
}

void Playtest::Tap(Vec2 point) {
    RawInput::SetFinger(0, point, true);
    Step(2);
    RawInput::SetFinger(0, point, false);
    Step(2);
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds, float holdSeconds) {
    RawInput::SetFinger(0, from, true);
    Step();
    Wait(holdSeconds);
    Glide(seconds, [&](float share) { RawInput::SetFinger(0, Lerp(from, to, share), true); });
    RawInput::SetFinger(0, to, false);
    Step(2);
}

void Playtest::Pinch(float factor) {
    const float startGap = Screen::Size().x * widestPinch / std::max(factor, 1.0f);
    const auto place = [&](float share, bool down) {
        const Vec2 half{Lerp(startGap, startGap * factor, share) / 2, 0};
        RawInput::SetFinger(0, Screen::Size() * 0.5f - half, down);
        RawInput::SetFinger(1, Screen::Size() * 0.5f + half, down);
    };
    place(0, true);
    Step();
    Glide(pinchSeconds, [&](float share) { place(share, true); });
    place(1, false);
    Step(2);
}

void Playtest::PressBack() {
    RawInput::SetKey(Key::Escape, true);
    RawInput::SetKey(Key::Escape, false);
    Step(3);
}

void Playtest::Type(std::string_view text) {
    RawInput::TypeText(text);
    Step();
}

void Playtest::PressKey(Key key, float holdSeconds) {
    RawInput::SetKey(key, true);
    Step();
    Wait(holdSeconds);
    RawInput::SetKey(key, false);
    Step(2);
}

void Playtest::HoldFingers(const std::vector<Vec2>& points, float seconds) {
    // Ids apart from those of taps and drags, so that a held hand and a tap can be told apart.
    constexpr int firstId = 10;
    for (std::size_t i = 0; i < points.size(); ++i) RawInput::SetFinger(firstId + static_cast<int>(i), points[i], true);
    Step();
    Wait(seconds);
    for (std::size_t i = 0; i < points.size(); ++i)
        RawInput::SetFinger(firstId + static_cast<int>(i), points[i], false);
    Step(2);
}

void Playtest::Suspend() {
    world->SetPaused(true);
    world->SetPaused(false);
    Step();
}

void Playtest::Quit() {
    hasQuit = true;
    world->Quit();
}

void Playtest::Restart(std::chrono::seconds away) {
    Quit();
    const std::int64_t frames = Frame();
    const std::uint64_t seed = Random::Rules().Next();
    const glm::ivec2 size(Screen::Size());
    const UtcTime clock = Time::UtcNow() + away;
    // What the game posts as it is taken down belongs to its last frame, so the new count starts only after that.
    world.reset();
    earlierFrames = frames;
    Launch(seed, size, clock);
}

void Playtest::Launch(std::uint64_t seed, glm::ivec2 size, UtcTime clock) {
    world.emplace(seed);
    hasQuit = false;
    Screen::SetSize(size.x, size.y);
    Time::SetUtcNow(clock);
    RecordingDevice::Current().locale = locale;
    if (beforeFirstScene) beforeFirstScene();
    // The game's own first scene comes only after its data has been found whole.
    const std::string scene = firstScene == DataCheck::gameFirstScene ? DataCheck::FirstScene() : firstScene;
    if (Scenes::Exists(scene)) Scenes::Load(scene);
}

// The end of a level is told by events of the board itself, which is new for each level. Events raised by a listener
// that comes before this one are listed before the event that it heard.
void Playtest::WatchBoard() {
    const Ref<Match3BoardGameLogic> board = Match3BoardGameLogic::Instance();
    if (!board || watchedBoard.Watches(board.Get())) return;
    watchedBoard = Watch(board.Get());
    for (GameObjectEvent* event : {&board->OnWinPending, &board->OnFreeFall, &board->OnFreeFallFinished,
                                   &board->OnWinFinished, &board->OnLosePending, &board->OnLoseFinished}) {
        event->OnEventRaised.Subscribe(this, [this](const std::string& name) { boardEvents.push_back(Now(name)); });
    }
}

void Playtest::Glide(float seconds, const std::function<void(float share)>& place) {
    const int frames = std::max(1, RoundToInt(seconds / frameSeconds));
    for (int frame = 1; frame <= frames && !hasQuit; ++frame) {
        place(static_cast<float>(frame) / static_cast<float>(frames));
        Step();
    }
}
