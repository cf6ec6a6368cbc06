#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "economy/GameManager.h"
#include "engine/io/File.h"
#include "game/GameTest.h"
#include "game/RunLength.h"
#include "playtest/Roamer.h"
#include "save/SaveManager.h"
#include "ui/popups/QuillaryPopupManager.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

constexpr char stampKey[] = "stamp";

/// What a game that is about to be killed tells the test, through memory that they share.
struct Journal {
    /// The stamps of the last save that was begun, and of the last that was reported written.
    std::atomic<int> begun = 0;
    std::atomic<int> written = 0;
    /// The monkey has asked to start over, after which there may rightly be no save.
    std::atomic<bool> wasReset = false;
};

/// Lets a monkey play, and saves every few frames on top of the game's own saves.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, int seed, Journal& journal) noexcept {
    constexpr int framesBetweenSaves = 10;
    Playtest game({.data = folder, .seed = static_cast<std::uint64_t>(seed)});
    QuillaryPopupManager::OnResetConfirmed.Subscribe(&game, [&] { journal.wasReset = true; });
    game.AwaitPlayer();
    game.OnStepped.Subscribe([&] {
        if (game.Frame() % framesBetweenSaves != 0 || !SaveManager::Exists()) return;
        SaveManager::Instance()->SetInt(stampKey, ++journal.begun);
        if (SaveManager::Instance()->Save()) journal.written = journal.begun.load();
    });
    Roamer(game).Roam(3600);
    std::_Exit(EXIT_FAILURE);
}

/// While it lives nothing can be created in the folder, not even by the superuser.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : folder(folder) {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        syscall(SYS_capget, &header, held.data());
        auto lessened = held;
        lessened[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, lessened.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header, held.data());
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    }

private:
    fs::path folder;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> held{};
};

/// While it lives a file takes its first few bytes and then no more, as on a disk that fills up.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit cramped{100, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &cramped);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }

private:
    rlimit before{};
    sighandler_t handlerBefore = std::signal(SIGXFSZ, SIG_IGN);
};

class SaveSafetyTest : public GameTest {
protected:
    void TearDown() override { game.reset(); }

    void Launch() {
        Start({.data = folder.Path()});
        game->AwaitPlayer();
    }

    /// Answers whether the game was still running when the blow fell.
    bool PlayAndKill(int seed, Journal& journal) {
        const pid_t process = fork();
        if (process < 0) return false;
        if (process == 0) PlayUntilKilled(folder.Path(), seed, journal);
        std::this_thread::sleep_for(std::chrono::microseconds(RandomSource(seed).Range(0, 600'000)));
        kill(process, SIGKILL);
        int status = 0;
        waitpid(process, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// Wins a level and gets into the next, with nothing but complaints about the save in the log.
    void PlayWithoutSaving() {
        std::vector<std::string> errors;
        Log::OnLine.Subscribe(this, [&](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) errors.push_back(line);
        });
        Launch();
        for (const char* command : {"play", "bot", "suspend", "play"}) EXPECT_FALSE(game->Run(command).Contains("why"));
        Log::OnLine.UnsubscribeAll(this);
        EXPECT_EQ(GameManager::Instance()->Level(), 2);
        EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("The save could not be written")));
    }

    TempFolder folder;
};

TEST_F(SaveSafetyTest, AGameKilledAtAnyMomentStartsAgainFromItsLastWholeSave) {
    void* shared = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Journal& journal = *new (shared) Journal;
    Log::SetPrintLevel(Log::Level::Error);

    const int kills = RunLength(5, 500);
    for (int seed = 1; seed <= kills; ++seed) {
        SCOPED_TRACE(fmt::format("kill {}", seed));
        ASSERT_TRUE(PlayAndKill(seed, journal));

        Launch();
        const int stamp = SaveManager::Instance()->GetInt(stampKey);
        const bool startsOver = journal.wasReset.exchange(false) && stamp == 0;
        ASSERT_TRUE(stamp == journal.written || stamp == journal.begun || startsOver) << stamp;
        journal.written = stamp;
        Do("play");
        game->Quit();
        ASSERT_EQ(game->ErrorCount(), 0);
        game.reset();
    }

    const auto isUnfinished = [](const fs::path& file) { return file.extension() == ".tmp"; };
    fmt::print("{} kills, {} of them in mid-write, over {} saves\n", kills,
               std::ranges::count_if(fs::directory_iterator(folder.Path()), isUnfinished), journal.begun.load());
    munmap(shared, sizeof(Journal));
}

TEST_F(SaveSafetyTest, AReadOnlyFolderIsReportedOnceAndTheGameGoesOn) {
    const ReadOnlyFolder readOnly(folder.Path());
    PlayWithoutSaving();
    game->Quit();
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(SaveSafetyTest, AFullDiskSparesTheOldSaveAndTheNewOneIsWrittenOnceThereIsRoom) {
    Launch();
    game->Quit();
    const std::string oldSave = File::Read(SaveFile::SaveFilePath());
    {
        const FullDisk full;
        PlayWithoutSaving();
    }
    EXPECT_EQ(File::Read(SaveFile::SaveFilePath()), oldSave);

    Do("wait 1");
    game.reset();  // with no quit, which would save as well
    Launch();
    EXPECT_EQ(GameManager::Instance()->Level(), 2);
}

}  // namespace
