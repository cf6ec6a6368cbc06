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
#include "playtest/RoamKills.h"
#include "playtest/Roamer.h"
#include "save/EncryptionHelper.h"
#include "save/SaveManager.h"
#include "support/Folders.h"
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
    // On the same day as the launches that follow, so that no new day's popups meet them.
    Playtest game({.data = folder, .seed = static_cast<std::uint64_t>(seed), .clock = GameTest::quietMorning});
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

/// The key that the game's save is enciphered with, as its first scene sets it.
std::string SaveCipherKey() {
    const std::string boot = File::Read(SourceFolder() / "assets/scenes/Boot.json");
    const std::string field = R"("symmetricKey": ")";
    const std::size_t start = boot.find(field) + field.size();
    return boot.substr(start, boot.find('"', start) - start);
}

Json ReadSave(const fs::path& path) {
    return Json::Parse(EncryptionHelper::Decrypt(File::Read(path), SaveCipherKey()));
}

void WriteSave(const fs::path& path, const Json& save) {
    File::Write(path, EncryptionHelper::Encrypt(save.Dump(), SaveCipherKey()));
}

bool IsUnfinishedWrite(const fs::path& file) { return file.extension() == ".tmp"; }

int CountUnfinishedWrites(const fs::path& folder) {
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder), IsUnfinishedWrite));
}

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

    /// Wins a level and gets into the next, with nothing but complaints about the save in the log, and the player told
    /// of them once.
    void PlayWithoutSaving(const std::vector<std::string>& complaints = {"The save could not be written"},
                           bool isPlayerTold = true, const std::string& shot = "") {
        std::vector<std::string> errors;
        Log::OnLine.Subscribe(this, [&](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) errors.push_back(line);
        });
        int told = 0;
        SaveManager::OnCannotSave.Subscribe(this, [&] { ++told; });
        Launch();
        Do("wait 3");
        const auto isTold = [&] { return game->Run("ui").Dump().find("Progress Not Saved") != std::string::npos; };
        EXPECT_EQ(isTold(), isPlayerTold);
        if (!shot.empty()) Do("shot " + shot);
        for (const char* command : {"play", "bot", "suspend", "play"}) EXPECT_FALSE(game->Run(command).Contains("why"));
        EXPECT_FALSE(isTold());
        Log::OnLine.UnsubscribeAll(this);
        SaveManager::OnCannotSave.UnsubscribeAll(this);
        EXPECT_EQ(GameManager::Instance()->Level(), 2);
        ASSERT_EQ(errors.size(), complaints.size());
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_THAT(errors[i], HasSubstr(complaints[i]));
        EXPECT_EQ(told, isPlayerTold ? 1 : 0);
    }

    fs::path Main() const { return folder.Path() / SaveFile::SAVE_FILE; }
    fs::path Backup() const { return Main().concat(".bak"); }

    /// Starts and quits twice, so that both files hold the player at `level`.
    void SaveTwiceAtLevel(int level) {
        for (int i = 0; i < 2; ++i) {
            Launch();
            GameManager::Instance()->SetLevel(level);
            game->Quit();
            game.reset();
        }
    }

    TempFolder folder;
};

TEST_F(SaveSafetyTest, AGameKilledAtAnyMomentStartsAgainFromItsLastWholeSave) {
    void* shared = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Journal& journal = *new (shared) Journal;
    Log::SetPrintLevel(Log::Level::Error);

    const int kills = RunLength(5, 500);
    int killsInMidWrite = 0;
    for (int seed = 1; seed <= kills; ++seed) {
        SCOPED_TRACE(fmt::format("kill {}", seed));
        ASSERT_TRUE(PlayAndKill(seed, journal));
        killsInMidWrite += CountUnfinishedWrites(folder.Path()) > 0 ? 1 : 0;

        Launch();
        EXPECT_EQ(CountUnfinishedWrites(folder.Path()), 0);
        const int stamp = SaveManager::Instance()->GetInt(stampKey);
        const bool startsOver = journal.wasReset.exchange(false) && stamp == 0;
        ASSERT_TRUE(stamp == journal.written || stamp == journal.begun || startsOver) << stamp;
        journal.written = stamp;
        Do("play");
        game->Quit();
        ASSERT_EQ(game->ErrorCount(), 0);
        game.reset();
    }

    fmt::print("{} kills, {} of them in mid-write, over {} saves\n", kills, killsInMidWrite, journal.begun.load());
    munmap(shared, sizeof(Journal));
}

// Through every stage of the game, on saves kept from one game to the next, with the game's own pace of saving.
TEST_F(SaveSafetyTest, AMonkeyKilledAtRandomMomentsAlwaysStartsAgainFromTheLastSaveItWrote) {
    EXPECT_TRUE(RoamAndKill({.kills = RunLength(30, 1000), .lives = 5, .longestLifeSeconds = 0.5f, .jobs = 2}));
}

TEST_F(SaveSafetyTest, AReadOnlyFolderIsReportedOnceAndTheGameGoesOn) {
    const ReadOnlyFolder readOnly(folder.Path());
    PlayWithoutSaving({"The save could not be written"}, true,
                      (fs::temp_directory_path() / "cannot-save.png").string());
    game->Quit();
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(SaveSafetyTest, AFullDiskSparesTheOldSaveAndTheNewOneIsWrittenOnceThereIsRoom) {
    Launch();
    game->Quit();
    const std::string oldSave = File::Read(SaveFile::SaveFilePath());
    {
        const FullDisk full;
        PlayWithoutSaving({"The backup could not be written", "The save could not be written"});
    }
    EXPECT_EQ(File::Read(SaveFile::SaveFilePath()), oldSave);

    Do("wait 3");
    game.reset();  // with no quit, which would save as well
    Launch();
    EXPECT_EQ(GameManager::Instance()->Level(), 2);
}

TEST_F(SaveSafetyTest, ABackupThatCannotBeReplacedStillLetsTheWinBeSaved) {
    Launch();
    game->Quit();
    game.reset();
    fs::remove(Backup());
    fs::create_directories(Backup() / "in the way");
    PlayWithoutSaving({"The backup could not be written"}, false);
    game->Quit();
    game.reset();
    Launch();
    EXPECT_EQ(GameManager::Instance()->Level(), 2);
}

TEST_F(SaveSafetyTest, ADamagedValueCostsThePlayerNothingWhileTheBackupIsGood) {
    SaveTwiceAtLevel(5);
    const Json good = ReadSave(Main());
    for (const Json& damaged : {Json("abc"), Json("-3"), Json("99999999999"), Json::Array({5}), Json::Object()}) {
        SCOPED_TRACE(damaged.Dump());
        Json save = good;
        save.Set("level", damaged);
        WriteSave(Main(), save);
        std::vector<std::string> warnings;
        Log::OnLine.Subscribe(this, [&](Log::Level level, const std::string& line) {
            if (level == Log::Level::Warning) warnings.push_back(line);
        });
        Launch();
        Log::OnLine.UnsubscribeAll(this);
        EXPECT_THAT(warnings, testing::Contains(HasSubstr(R"(The value of "level" cannot be read)")));
        EXPECT_EQ(GameManager::Instance()->Level(), 5);
        Do("wait 3");
        game->Quit();
        game.reset();
        // Had the damaged file been kept as the backup, the next damage would cost the player everything.
        EXPECT_EQ(ReadSave(Backup())["level"], "5");
        EXPECT_EQ(ReadSave(Main())["level"], "5");
    }
}

TEST_F(SaveSafetyTest, WithNoGoodBackupADamagedValueCostsOnlyItself) {
    SaveTwiceAtLevel(5);
    Json save = ReadSave(Main());
    save.Set("level", Json::Array({5}));
    save.Set("coins", "123");
    WriteSave(Main(), save);
    fs::remove(Backup());
    Launch();
    EXPECT_EQ(GameManager::Instance()->Level(), 1);
    EXPECT_EQ(GameManager::Instance()->Coins(), 123);
    EXPECT_FALSE(SaveManager::Instance()->showDeletedSaveGame);
}

}  // namespace
